#!/usr/bin/env python3
"""Whole-program measurements of the window: CPU time and frames drawn, start and exit times, and
the peak memory of an hour of play. Prints the rows of docs/performance.md.

    python3 bench/whole_program.py BUILD_DIR [--before OTHER_BUILD] [--rounds 5] [--seconds 20]
                                   [--rows still,busy,...] [--drivers Xvfb,offscreen]
    python3 bench/whole_program.py BUILD_DIR --hour software|opengl

Every row runs the real program (BUILD_DIR/zoo) under Xvfb and, where the row needs no input,
with SDL's offscreen driver too. CPU is counted two ways, from /proc/PID/task/*/schedstat, as
milliseconds per second of wall time: "process" is every thread of the program plus every thread
of the X server, "main thread" the program's main thread alone. Frames are those the program
says it drew ("drew N frames in S s" on quitting). The references are BUILD_DIR/bench/
zoo_cleared_frame: one cleared frame per vsync drawn as the game draws without a graphics device
(SDL's software renderer into the window's framebuffer), and the same program waiting in
SDL_WaitEvent after its first frame. With --before, each round runs every row with both builds in
turn, so both see the same machine; the tables give the medians of the rounds and the load
average (one minute) seen while the row ran."""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

WIDTH, HEIGHT = 540, 960
BUSIEST_ZOO = 5


def task_ns(pid):
    """CPU nanoseconds of each live thread of a process, by thread id."""
    out = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                out[tid] = int(f.read().split()[0])
        except OSError:
            pass
    return out


def thread_names(pid):
    names = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/comm") as f:
                names[tid] = f.read().strip()
        except OSError:
            pass
    return names


def rss_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def load():
    return os.getloadavg()[0]


class Display:
    """An Xvfb server on a free display number."""

    def __init__(self):
        read, write = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            self.name = ":" + f.readline().strip()

    def env(self):
        return {"DISPLAY": self.name, "SDL_VIDEODRIVER": "x11"}

    def close(self):
        self.proc.terminate()
        self.proc.wait()


class Game:
    """The program on a copy of a data folder; its log lines are read as they come."""

    def __init__(self, build, env, data, script=None, program=None):
        self.dir = tempfile.mkdtemp(prefix="zoo-whole-")
        for name in os.listdir(data):
            shutil.copy(os.path.join(data, name), self.dir)
        args = program or [os.path.join(build, "zoo"), "--data-dir", self.dir, "--verbose"]
        if script:
            path = os.path.join(self.dir, "play.txt")
            with open(path, "w") as f:
                f.write(script)
            args += ["--script", path]
        full_env = dict(os.environ, SDL_AUDIODRIVER="dummy", **env)
        self.started = time.monotonic()
        self.proc = subprocess.Popen(args, env=full_env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.PIPE, text=True)
        self.lines = []
        self.seen = {}
        self.peak_kb = self.last_kb = 0
        threading.Thread(target=self._read, daemon=True).start()
        threading.Thread(target=self._sample_memory, daemon=True).start()

    def _read(self):
        for line in self.proc.stderr:
            self.seen.setdefault(line.strip(), time.monotonic())
            self.lines.append(line.strip())

    def _sample_memory(self):
        while self.proc.poll() is None:
            try:
                self.last_kb = rss_kb(self.proc.pid)
            except OSError:
                return
            self.peak_kb = max(self.peak_kb, self.last_kb)
            time.sleep(0.5)

    def wait_for(self, text, timeout=60):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            for line, at in list(self.seen.items()):
                if text in line:
                    return at
            if self.proc.poll() is not None:
                break
            time.sleep(0.002)
        raise RuntimeError(f"the program never said '{text}': {self.lines[-5:]}")

    def quit(self):
        """Asks the program to quit as the system would; returns the seconds it took to end."""
        asked = time.monotonic()
        self.proc.send_signal(signal.SIGTERM)
        self.proc.wait(timeout=30)
        took = time.monotonic() - asked
        shutil.rmtree(self.dir, ignore_errors=True)
        return took

    def frames_per_second(self):
        for line in self.lines:
            if line.startswith("drew ") or "] drew " in line:
                words = line[line.index("drew "):].split()
                return int(words[1]) / float(words[4])
        return float("nan")


def enter_zoo(zoo):
    return f"wait 4.3\nclick Map/Zoo{zoo}/Button\nframes 120\nplay\n"


def xdotool(display, *args):
    return subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=display.name),
                          capture_output=True, text=True).stdout.split()


def window_of(game, display):
    for _ in range(100):
        ids = xdotool(display, "search", "--pid", str(game.proc.pid))
        if ids:
            return ids[-1]
        time.sleep(0.05)
    raise RuntimeError("no window")


def drag(display, window, seconds):
    """Holds the pointer down on the board and drags it up and down for the given seconds."""
    x, top, bottom, step = WIDTH // 2, 250, 750, 12
    moves, y, down = [], top, True
    for _ in range(int(seconds / 0.016)):
        y += step if down else -step
        if y >= bottom or y <= top:
            down = not down
        moves += ["mousemove", "--window", window, str(x), str(y), "sleep", "0.016"]
    return subprocess.Popen(["xdotool", "mousemove", "--window", window, str(x), str(top),
                             "mousedown", "1", *moves, "mouseup", "1"],
                            env=dict(os.environ, DISPLAY=display.name))


def hide(display):
    return lambda g: subprocess.Popen(["xdotool", "windowunmap", window_of(g, display)],
                                      env=dict(os.environ, DISPLAY=display.name))


def spent(before, after):
    """CPU nanoseconds each thread spent between two samples (a new thread from zero)."""
    return {tid: ns - before.get(tid, 0) for tid, ns in after.items()}


def measure(build, env, data, seconds, script=None, display=None, during=None, program=None):
    """CPU ms per second of the whole process (plus the X server), of its main thread and of
    each of its threads by name, and frames per second of a stretch."""
    game = Game(build, env, data, script, program)
    game.wait_for("first frame drawn" if program else "the paced loop starts")
    time.sleep(1)
    helper = during(game) if during else None
    pid = game.proc.pid
    x_pid = display.proc.pid if display else None
    game0, x0, load0 = task_ns(pid), task_ns(x_pid) if x_pid else {}, load()
    t0 = time.monotonic()
    time.sleep(seconds)
    game1, x1 = task_ns(pid), task_ns(x_pid) if x_pid else {}
    wall = time.monotonic() - t0
    names = thread_names(pid)
    load1 = load()
    if helper:
        helper.wait()
    game.quit()
    per_thread = spent(game0, game1)
    by_name = {}
    for tid, ns in per_thread.items():
        name = "main" if tid == str(pid) else names.get(tid, "?")
        by_name[name] = by_name.get(name, 0) + ns / 1e6 / wall
    x_ms = sum(spent(x0, x1).values()) / 1e6 / wall
    return {"process": sum(per_thread.values()) / 1e6 / wall + x_ms, "main": by_name["main"],
            "x": x_ms, "threads": by_name, "fps": game.frames_per_second(),
            "load": (load0, load1)}


def start_and_exit(build, env, data, program=None):
    game = Game(build, env, data, program=program)
    start = game.wait_for("first frame drawn") - game.started
    time.sleep(1)
    return start * 1000, game.quit() * 1000


def hour_script(minutes):
    """A minute of play, again and again: a tap on the board, the back key (closing what the tap
    opened, or opening and closing the pause window), the map and back into the zoo."""
    cycle = ("wait 20\ntap 540 1100\nwait 2\nback\nwait 2\nback\nwait 10\nscene MainMenu\n"
             "wait 3\nscene Game\nwait 23\n")
    return f"wait 4.3\nclick Map/Zoo{BUSIEST_ZOO}/Button\n" + cycle * minutes + "quit\n"


def hour(o, display, busy):
    print("| What | Driver, renderer | Peak memory | At the end |\n|---|---|---|---|")
    label, env = (("offscreen, software", {"SDL_VIDEODRIVER": "offscreen"})
                  if o.hour == "software" else
                  ("Xvfb, OpenGL (llvmpipe), vsync", dict(display.env(), SDL_RENDER_DRIVER="opengl")))
    game = Game(o.build, env, busy, hour_script(o.minutes))
    game.proc.wait()
    print(f"| {o.minutes} minutes of play in the busiest zoo, every frame drawn | {label} | "
          f"{game.peak_kb / 1024:.0f} MB | {game.last_kb / 1024:.0f} MB |")


def rows_of(display, seconds):
    """Name, key, script and helper of each row; the helper needs the X server."""
    rows = [("still map", "still", "wait 4.3\nframes 120\nplay\n", None),
            ("busy zoo, no touch", "busy", enter_zoo(BUSIEST_ZOO), None)]
    if display:
        rows += [("busy zoo while dragging", "drag", enter_zoo(BUSIEST_ZOO),
                  lambda g: drag(display, window_of(g, display), seconds)),
                 ("hidden window (busy zoo)", "hidden", enter_zoo(BUSIEST_ZOO), hide(display))]
    return rows


def median(values):
    return statistics.median(values) if values else float("nan")


def loads(samples):
    seen = [l for s in samples for l in s["load"]]
    return f"{min(seen):.1f}-{max(seen):.1f}"


def print_cpu_table(driver, results, builds, references):
    """One line per row and way of counting: medians of the rounds, before and after."""
    head = "| Row | Counted | " + " | ".join(label for label, _ in builds)
    head += " | Reference: cleared frame per vsync / waiting | Ratio to the cleared frame | Frames/s | Load |"
    print(f"\n{driver}, CPU ms per second of wall time, medians of the rounds:\n")
    print(head)
    print("|" + "---|" * (head.count("|") - 1))
    for name, per_build in results.items():
        for counted, key in (("process (every thread) + X server", "process"),
                             ("main thread", "main")):
            values = [median([s[key] for s in per_build[label]]) for label, _ in builds]
            refs = [median([s[key] for s in references[r]]) for r in ("cleared", "waiting")]
            fps = " / ".join(f"{median([s['fps'] for s in per_build[label]]):.1f}"
                             for label, _ in builds)
            samples = [s for label, _ in builds for s in per_build[label]]
            print(f"| {name} | {counted} | " + " | ".join(f"{v:.2f}" for v in values) +
                  f" | {refs[0]:.2f} / {refs[1]:.2f} | {values[-1] / refs[0]:.3f} | {fps} |"
                  f" {loads(samples)} |")
    print(f"\n{driver}, the last build's threads (ms/s, medians):\n")
    for name, per_build in results.items():
        samples = per_build[builds[-1][0]]
        names = sorted({t for s in samples for t in s["threads"]})
        parts = [f"{t} {median([s['threads'].get(t, 0) for s in samples]):.2f}" for t in names]
        x = median([s["x"] for s in samples])
        print(f"- {name}: " + ", ".join(parts) + f"; X server {x:.2f}")


def run_rounds(o, display, busy, builds):
    drivers = [d for d in (("Xvfb", display.env(), display),
                           ("offscreen", {"SDL_VIDEODRIVER": "offscreen"}, None))
               if d[0] in o.drivers.split(",")]
    reference = os.path.join(o.build, "bench", "zoo_cleared_frame")
    starts = {label: [] for label, _ in builds + [("reference", None)]}
    exits = {label: [] for label, _ in builds}
    for driver, env, disp in drivers:
        rows = [r for r in rows_of(disp, o.seconds) if r[1] in o.rows.split(",")]
        results = {name: {label: [] for label, _ in builds} for name, *_ in rows}
        references = {"cleared": [], "waiting": []}
        for round_ in range(o.rounds):
            print(f"{driver}: round {round_ + 1} of {o.rounds}, load {load():.1f}", file=sys.stderr)
            for key, args in (("cleared", [reference]), ("waiting", [reference, "--wait"])):
                references[key].append(measure(o.build, env, busy, o.seconds, display=disp,
                                               program=args))
            for name, _, script, during in rows:
                for label, build in builds:
                    results[name][label].append(
                        measure(build, env, busy, o.seconds, script, disp, during))
            if disp:
                starts["reference"].append(start_and_exit(o.build, env, busy, [reference])[0])
                for label, build in builds:
                    start, exit_ms = start_and_exit(build, env, busy)
                    starts[label].append(start)
                    exits[label].append(exit_ms)
        print_cpu_table(driver, results, builds, references)
    if starts["reference"]:
        ref = median(starts["reference"])
        print("\nXvfb, start to the first drawn frame (ms, medians of the rounds; reference: the "
              "cleared frame program):\n")
        print("| Build | Start | Ratio to the reference | Exit after SIGTERM |\n|---|---|---|---|")
        print(f"| reference | {ref:.1f} | 1 | - |")
        for label, _ in builds:
            s = median(starts[label])
            print(f"| {label} | {s:.1f} | {s / ref:.2f} | {median(exits[label]):.1f} |")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--before", help="a build to run in turn with BUILD, each round")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("--rows", default="still,busy,drag,hidden")
    parser.add_argument("--drivers", default="Xvfb,offscreen")
    parser.add_argument("--hour", choices=["software", "opengl"],
                        help="only the hour of play, with that renderer")
    parser.add_argument("--minutes", type=int, default=60, help="of the hour of play")
    o = parser.parse_args()
    busy = tempfile.mkdtemp(prefix="zoo-busiest-")
    subprocess.run([os.path.join(o.build, "bench", "zoo_busiest_save"), busy], check=True)
    display = Display()
    print(f"Load average at the start: {load():.2f} on {os.cpu_count()} cores; "
          f"{time.strftime('%Y-%m-%d %H:%M', time.gmtime())} UTC.")
    builds = ([("before", o.before)] if o.before else []) + [("after" if o.before else "build", o.build)]
    try:
        if o.hour:
            hour(o, display, busy)
        else:
            run_rounds(o, display, busy, builds)
    finally:
        display.close()
        shutil.rmtree(busy, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
