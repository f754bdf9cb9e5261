#!/usr/bin/env bash
# Reproduces the tables of docs/performance.md: a release build, every benchmark with repetitions
# (medians of 5), the peak memory of a whole simulated game, the whole program in a window, and
# the tables on stdout. The hour of play is measured apart:
#   python3 bench/whole_program.py BUILD --hour software|opengl
#   bash scripts/perf.sh            (BUILD_DIR=... and JOBS=... may be set)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
build=${BUILD_DIR:-$root/build-release}
jobs=${JOBS:-4}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOO_TESTS=OFF >/dev/null
ninja -C "$build" -j"$jobs" zoo zoo_bench zoo_busiest_save zoo_cleared_frame >/dev/null
# The programs' sizes on disk, into docs/performance.md.
python3 - "$build" <<'PY' | python3 "$root/scripts/doc_figures.py" "$root/docs/performance.md" programs
import os, sys
mb = lambda name: f"{os.path.getsize(os.path.join(sys.argv[1], name)) / 1024 / 1024:.2f} MB"
print(f"Release build: `zoo` is {mb('zoo')} and `zoo-window` {mb('zoo-window')} on disk.")
PY
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/bench/zoo_bench" \
  --benchmark_out="$work/bench.json" --benchmark_out_format=json >"$work/bench.txt" 2>&1 || {
  cat "$work/bench.txt"
  exit 1
}
python3 - "$work/bench.json" "$build/zoo" "$root" <<'PY'
import json, os, subprocess, sys, tempfile

# By benchmark name: what it measures, its goal as text and as a limit in seconds.
ROWS = {
    "BM_NumbersAdd": ("Numbers Add", "< 20 ns", 20e-9),
    "BM_NumbersSub": ("Numbers Sub", "-", None),
    "BM_NumbersMul/1": ("Numbers Mul, changing the amount", "-", None),
    "BM_NumbersMul/0": ("Numbers Mul, a view", "-", None),
    "BM_NumbersGetString": ("Numbers GetString", "-", None),
    "BM_SaveGameRecord": ("save of the game record (not flushed)", "< 100 µs", 100e-6),
    "BM_SaveBothRecords": ("save of both records (not flushed)", "< 100 µs", 100e-6),
    "BM_LoadBothRecords": ("load of both records", "-", None),
    "BM_BusiestZooFrame": ("frame step of the busiest zoo, 1/60 s frames", "<= 15 µs", 15e-6),
    "BM_BusiestZooSecondFrame": ("frame step of the busiest zoo, 1 s frames", "<= 10 µs", 10e-6),
    "BM_BusiestZooSecondOfPlay": ("a second of play (60 frames) of the busiest zoo, money written every 25 s", "-", None),
    "BM_MoneySaveOfPlay": ("the money save of play (every 25 s, not flushed)", "-", None),
    "BM_PurchaseWithSaves": ("a purchase with its saves, busiest zoo", "<= 2 ms", 2e-3),
    "BM_Purchase/0/1": ("a purchase with its saves, first zoo", "<= 2 ms", 2e-3),
    "BM_Purchase/0/0": ("the same, each save written at once (not held in its frame)", "-", None),
    "BM_Purchase/1/1": ("the same, every save flushed", "-", None),
    "BM_Purchase/1/0": ("the same, every save flushed and written at once", "-", None),
    "BM_LeavingSave": ("the flushed save on leaving", "-", None),
    "BM_StartToFirstFrame": ("start to first frame, headless", "-", None),
    "BM_StartToFirstDrawnFrame": ("start to first drawn frame, software renderer", "-", None),
    "BM_LongestFrame": ("the longest step of the splash, of the map's first two seconds and of entering the busiest zoo (counters), 540 x 960, software renderer", "<= 16 ms", None),
    "BM_Tour/540/960": ("the longest step of a tour of every screen and window, a switch to each language and back to the map (counters: longest_ms of CPU, over_16ms steps), 540 x 960, software renderer", "<= 16 ms", None),
    "BM_Tour/1080/1920": ("the same, 1080 x 1920", "<= 16 ms", None),
    "BM_BusiestZooSecondPaced": ("a second of the busiest zoo untouched in the paced loop (its steps, the frames drawn, the painting ahead), CPU time, 540 x 960, software renderer", "-", None),
    "BM_BusiestZooFrameDrawn/540/960": ("a drawn frame of the busiest zoo, 540 x 960 window, software renderer", "<= 16.7 ms", 16.7e-3),
    "BM_BusiestZooFrameDrawn/1080/1920": ("the same, 1080 x 1920 window", "<= 16.7 ms", 16.7e-3),
    "BM_SoundAtStart": ("the sound worker's rendering at the start (every effect, both tracks' first sections); music held", "-", None),
    "BM_MusicPlayed/0": ("the map's music played through twice (music_s each), rendering included: CPU of each loop (the second with the sections kept from the first); most held", "-", None),
    "BM_MusicPlayed/1": ("the zoos' music played through twice, the same", "-", None),
    "BM_SoundEndsAtQuit/5/iterations:20": ("the exit's wait for the sound, quit 5 ms after the start (worker on the effects)", "<= 10 ms", 10e-3),
    "BM_SoundEndsAtQuit/30/iterations:20": ("the same, quit 30 ms after the start (worker on the music)", "<= 10 ms", 10e-3),
    "BM_SoundEndsAtQuit/60/iterations:20": ("the same, quit 60 ms after the start", "<= 10 ms", 10e-3),
    "BM_SimulatorFrames/1": ("simulator, greedy, until the first zoo is completed", ">= 100,000 frames/s", None),
    "BM_SimulatorFrames/6": ("simulator, greedy, the whole game", ">= 100,000 frames/s", None),
}
SIM_GOAL = 100000
BUDGET = 1 / 60
SCALE = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1}

def shown(seconds):
    for unit, factor in (("s", 1), ("ms", 1e-3), ("µs", 1e-6)):
        if seconds >= factor:
            return f"{seconds / factor:.3g} {unit}"
    return f"{seconds / 1e-9:.3g} ns"

def met(ok):
    return "yes" if ok else "**no**"

data = json.load(open(sys.argv[1]))
cpu = next((l.split(":", 1)[1].strip() for l in open("/proc/cpuinfo") if l.startswith("model name")), "?")
print(f"Machine: {cpu}, {os.cpu_count()} cores; release build; medians of 5 repetitions.\n")
print("| What | Benchmark | Goal | Median | Share of the 16.7 ms frame | Goal met |")
print("|---|---|---|---|---|---|")
for b in data["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    name = b["run_name"].split("/repeats")[0].replace("/iterations:1", "")
    seconds = b["real_time"] * SCALE[b["time_unit"]]
    what, goal, limit = ROWS.get(name, (name, "-", None))
    if "frames_per_s" in b:
        fps = b["frames_per_s"]
        print(f"| {what} | {name} | {goal} | {fps:,.0f} frames/s | "
              f"{100 / fps / BUDGET:.3f} % per frame | {met(fps >= SIM_GOAL)} |")
        continue
    extra = "".join(f"; {k} {b[k]:.4g}" for k in ("peak_MB", "saves", "splash_ms", "zoo_entry_ms",
                                                  "music_MB", "held_MB", "music_s", "first_loop_ms", "second_loop_ms", "longest_ms", "over_16ms")
                    if k in b)
    ok = "-" if limit is None else met(seconds <= limit)
    print(f"| {what} | {name} | {goal} | {shown(seconds)}{extra} | {100 * seconds / BUDGET:.3g} % | {ok} |")

# Peak memory of the program without a window: a shipped script and the whole game simulated.
# GNU time reports it: a child of this Python would count Python's own pages from before its exec.
def peak_mb(args):
    with tempfile.TemporaryDirectory() as data:
        data_dir = ["--data-dir", data] if "--headless" in args else []
        run = subprocess.run(["/usr/bin/time", "-f", "%M", sys.argv[2], *args, *data_dir],
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                             check=True)
    return int(run.stderr.split()[-1]) / 1024

root = sys.argv[3]
script = ["--headless", "--script", f"{root}/tests/app/scripts/fresh_install.txt", "--assets",
          f"{root}/assets"]
for what, args, shown_as in (
        ("a shipped script played headless", script, "zoo --headless --script fresh_install.txt"),
        ("the whole game played headless", ["sim"], "zoo sim")):
    peak = peak_mb(args)
    print(f"| peak memory, {what} | `{shown_as}` | <= 12 MB | {peak:.1f} MB | - | {met(peak <= 12)} |")
PY

# The whole program in a window: CPU and frames per second of still and busy screens, start and
# exit (bench/whole_program.py; Xvfb and xdotool come from scripts/setup.sh).
echo
python3 "$root/bench/whole_program.py" "$build"
