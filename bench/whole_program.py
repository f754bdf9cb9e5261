#!/usr/bin/env python3
"""Whole-program measurements of the window: CPU time and frames drawn, start and exit times, and
the peak memory of an hour of play. Prints the rows of docs/performance.md.

    python3 bench/whole_program.py BUILD_DIR [--seconds 20] [--hour]

Every row runs the real program (BUILD_DIR/zoo) under Xvfb and, where the row needs no input,
with SDL's offscreen driver too. CPU is the main thread of the program plus the X server, from
/proc/PID/task/TID/schedstat, as milliseconds per second of wall time; frames are those the
program says it drew ("drew N frames in S s" on quitting). The reference is an SDL program that
draws one cleared frame per vsync (BUILD_DIR/bench/zoo_cleared_frame)."""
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


def thread_ns(pid, tid=None):
    """CPU nanoseconds of one thread (the main one by default)."""
    with open(f"/proc/{pid}/task/{tid or pid}/schedstat") as f:
        return int(f.read().split()[0])


def rss_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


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

    def cpu_ns(self):
        return thread_ns(self.proc.pid)

    def close(self):
        self.proc.terminate()
        self.proc.wait()


class Game:
    """The program on a copy of a data folder; its log lines are read as they come."""

    def __init__(self, build, env, data, script=None, program=None):
        self.dir = tempfile.mkdtemp(prefix="zoo-whole-")
        for name in os.listdir(data):
            shutil.copy(os.path.join(data, name), self.dir)
        args = [program] if program else [os.path.join(build, "zoo"), "--data-dir", self.dir, "--verbose"]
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
            time.sleep(0.005)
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


def measure(build, env, data, seconds, script=None, display=None, during=None, program=None):
    """CPU ms per second (main thread plus X server) and frames per second of a stretch."""
    game = Game(build, env, data, script, program)
    if program:
        time.sleep(2)
    else:
        game.wait_for("the paced loop starts")
        time.sleep(1)
    helper = during(game) if during else None
    cpu0 = thread_ns(game.proc.pid) + (display.cpu_ns() if display else 0)
    t0 = time.monotonic()
    time.sleep(seconds)
    cpu1 = thread_ns(game.proc.pid) + (display.cpu_ns() if display else 0)
    wall = time.monotonic() - t0
    if helper:
        helper.wait()
    game.quit()
    return (cpu1 - cpu0) / 1e6 / wall, game.frames_per_second()


def start_and_exit(build, env, data, runs=5):
    starts, exits = [], []
    for _ in range(runs):
        game = Game(build, env, data)
        starts.append(game.wait_for("first frame drawn") - game.started)
        time.sleep(1)
        exits.append(game.quit())
    return statistics.median(starts) * 1000, statistics.median(exits) * 1000


def hour_script(minutes):
    """A minute of play, again and again: a tap on the board, the back key (closing what the tap
    opened, or opening and closing the pause window), the map and back into the zoo."""
    cycle = ("wait 20\ntap 540 1100\nwait 2\nback\nwait 2\nback\nwait 10\nscene MainMenu\n"
             "wait 3\nscene Game\nwait 23\n")
    return f"wait 4.3\nclick Map/Zoo{BUSIEST_ZOO}/Button\n" + cycle * minutes + "quit\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("--hour", choices=["software", "opengl"],
                        help="only the hour of play, with that renderer")
    parser.add_argument("--minutes", type=int, default=60, help="of the hour of play")
    o = parser.parse_args()
    busy = tempfile.mkdtemp(prefix="zoo-busiest-")
    subprocess.run([os.path.join(o.build, "bench", "zoo_busiest_save"), busy], check=True)
    display = Display()
    offscreen = {"SDL_VIDEODRIVER": "offscreen"}
    load = os.getloadavg()[0]
    print(f"Load average at the start: {load:.2f} on {os.cpu_count()} cores.\n")
    try:
        if o.hour:
            print("| What | Driver, renderer | Peak memory | At the end |\n|---|---|---|---|")
            label, env = (("offscreen, software", offscreen) if o.hour == "software" else
                          ("Xvfb, OpenGL (llvmpipe), vsync",
                           dict(display.env(), SDL_RENDER_DRIVER="opengl")))
            game = Game(o.build, env, busy, hour_script(o.minutes))
            game.proc.wait()
            print(f"| {o.minutes} minutes of play in the busiest zoo, every frame drawn | {label} | "
                  f"{game.peak_kb / 1024:.0f} MB | {game.last_kb / 1024:.0f} MB |")
            return
        print("| Row | Driver | CPU ms per s | Frames/s | Ratio to the reference |")
        print("|---|---|---|---|---|")
        for driver, env, disp in (("Xvfb", display.env(), display), ("offscreen", offscreen, None)):
            ref_cpu, ref_fps = measure(o.build, env, busy, o.seconds, display=disp,
                                       program=os.path.join(o.build, "bench", "zoo_cleared_frame"))
            print(f"| reference: one cleared frame per vsync | {driver} | {ref_cpu:.1f} | 60 | 1 |")
            rows = [("still map", "wait 4.3\nframes 120\nplay\n", None),
                    ("busy zoo, no touch", enter_zoo(BUSIEST_ZOO), None)]
            if disp:
                rows += [("busy zoo while dragging", enter_zoo(BUSIEST_ZOO),
                          lambda g: drag(display, window_of(g, display), o.seconds)),
                         ("hidden window (busy zoo)", enter_zoo(BUSIEST_ZOO),
                          lambda g: subprocess.Popen(
                              ["xdotool", "windowunmap", window_of(g, display)],
                              env=dict(os.environ, DISPLAY=display.name)))]
            for name, script, during in rows:
                cpu, fps = measure(o.build, env, busy, o.seconds, script, disp, during)
                print(f"| {name} | {driver} | {cpu:.1f} | {fps:.1f} | {cpu / ref_cpu:.2f} |")
            start, exit_ms = start_and_exit(o.build, env, busy)
            print(f"| start to first drawn frame / exit, medians of 5 | {driver} | "
                  f"{start:.0f} ms / {exit_ms:.0f} ms | - | - |")
    finally:
        display.close()
        shutil.rmtree(busy, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
