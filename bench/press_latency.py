#!/usr/bin/env python3
"""Measures how exactly the running stopwatch records the moment of each key press.

Presses F5, then a number of laps (Space) at random gaps of 120-450 ms, each held for
30-60 ms, and compares each lap's time in the record file with the time between the
release of its Space and the release of F5 as this probe saw them:

    error = recorded lap - (release of its Space - release of F5), in milliseconds

A program that takes the moment of each key event records errors near zero (the record
file keeps whole milliseconds, and truncates them, so about -0.5 ms on average); one that
takes the moment it handles the key records them late by whatever delayed it.

    bench/press_latency.py [--program build/torvane-stopwatch] [--laps 100] [--seed 1]
        [--busy N] [--beside-build] [--big-screen] [--stopped]
    bench/press_latency.py --all [--program ...] [--details presses.csv]

Each run has a display of its own: an Xvfb at real-time priority (chrt -f 50), as is the
probe itself, so that neither the X server's time stamps nor the probe's clock readings
wait behind the load. The program runs at normal priority, without a window manager: it
takes the keyboard focus itself when its window shows, also on the big screen, and the
probe checks that one of its windows holds the focus before the first press. Keys are
XTEST events, sent and synced through libX11 and libXtst with ctypes; a release's moment
is CLOCK_MONOTONIC read right after XSync returns, and the time from before the call to
then is the probe's own uncertainty (reported as its median and maximum).

The load beside the program:
  --busy N        N CPU spinners at normal priority (on this 2-core machine, N=8 leaves
                  the program about a fifth of a core).
  --beside-build  this project built over and over (cmake --build DIR -j2 --clean-first)
                  for the whole run; DIR (--build-dir) is configured once and kept.
  --big-screen    F11 first: the big screen redraws its large time every display frame.
  --stopped       no load, but the program is stopped with SIGSTOP during 4 runs of 4
                  Space presses (and one more gap), then continued and given a second to
                  catch up; reports how many of the 16 presses became laps, and whether
                  in order. With laps missing, each lap is matched to the press nearest
                  in time that keeps both in order (see match_in_order).
  --all           every case once, on one table: no load and 8 spinners, each with and
                  without the big screen; beside a build; stopped.

After F6 the program gets 2 s to handle what is queued and is then ended with SIGTERM,
on which it saves the table it holds. The table printed has one line per case: laps
recorded out of the presses made, the laps missing, whether in order, the mean, median
and least error, and the 95th percentile and maximum of the error's size (ms).

F5 is timed the same way as the laps, so a constant delay cancels, but F5's own delay is
one draw that shifts every error of the run by the same amount: a negative error is a
lap handled sooner after its press than F5 was. Must run as root (real-time priority).
"""

import argparse
import csv
import ctypes
import os
import random
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

MAIN_TITLE = "Torvane专业计时器秒表"
BIG_SCREEN_TITLE = "Torvane计时器秒表-大屏-自动置顶"
REAL_TIME_PRIORITY = 50
GAP_MS = (120, 450)
HOLD_MS = (30, 60)
STOPPED_RUNS = 4
PRESSES_PER_STOPPED_RUN = 4
# Time for the program to handle the keys still queued after F6: in the cases here, the
# longest lag seen was under 0.2 s.
DRAIN_SECONDS = 2.0
# At rest, the program uses less than this share of a core over this many seconds.
SETTLED_SHARE = 0.02
SETTLE_WINDOW = 0.5
SOURCE_FOLDER = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LAP_TIME = re.compile(r"^(\d+):(\d\d):(\d\d)\.(\d\d\d)$")
SLOT_LINE = re.compile(r"^\d+：(.*)$")
NO_RECORD = "无记录"
BLOCK_LINES = 13  # date, time, ten slots, an empty line


def now_ms():
    return time.clock_gettime(time.CLOCK_MONOTONIC) * 1000


class Timing:
    """The gaps between presses and how long each key is held (ms), from a seeded draw so
    that runs compare press for press."""

    def __init__(self, seed):
        self.draw = random.Random(seed)

    def gap(self):
        return self.draw.uniform(*GAP_MS)

    def hold(self):
        return self.draw.uniform(*HOLD_MS)


class Keyboard:
    """XTEST key events on one display, each sent at once and synced with the server."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError(f"cannot open display {display}")

    def close(self):
        self.x11.XCloseDisplay(self.display)

    def keycode(self, name):
        return self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(name.encode()))

    def send(self, code, down):
        self.xtst.XTestFakeKeyEvent(self.display, code, down, 0)
        self.x11.XSync(self.display, False)

    def press(self, name, hold_ms):
        """Presses and releases a key; returns the moments (ms) right before the release
        was sent and right after the server confirmed it."""
        code = self.keycode(name)
        self.send(code, True)
        time.sleep(hold_ms / 1000)
        before = now_ms()
        self.send(code, False)
        return before, now_ms()


def run(*command, environment=None):
    return subprocess.run(command, env=environment, capture_output=True, text=True).stdout


def wait_for(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while not (found := condition()):
        if time.monotonic() > deadline:
            raise RuntimeError(f"waited {seconds} s in vain for {what}")
        time.sleep(0.05)
    return found


def start_display(cleanups):
    """A fresh Xvfb at real-time priority on a free display number; returns its name."""
    reader, writer = os.pipe()
    server = subprocess.Popen(
        ["chrt", "-f", str(REAL_TIME_PRIORITY), "Xvfb", "-displayfd", str(writer), "-screen",
         "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=[writer], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    cleanups.append(lambda: end(server))
    os.close(writer)
    with os.fdopen(reader) as display:
        number = display.readline().strip()
    if not number:
        raise RuntimeError("Xvfb did not start")
    return f":{number}"


def end(process):
    if process.poll() is None:
        process.kill()
    process.wait()


def start_spinners(count, cleanups):
    for _ in range(count):
        spinner = subprocess.Popen([sys.executable, "-c", "while True: pass"])
        cleanups.append(lambda spinner=spinner: end(spinner))


def configure_build(folder):
    """A build folder of this project, configured once and reused by later runs."""
    if os.path.exists(os.path.join(folder, "CMakeCache.txt")):
        return
    print(f"configuring {folder} for the build beside the probe", file=sys.stderr)
    subprocess.run(["cmake", "-S", SOURCE_FOLDER, "-B", folder, "-G", "Ninja"], check=True,
                   stdout=subprocess.DEVNULL)


def start_build_loop(folder, log, cleanups):
    """Builds the project from clean, again and again, until the run ends. The loop has a
    process group of its own, so that its end takes the compilers with it."""
    with open(log, "wb") as output:
        loop = subprocess.Popen(
            ["bash", "-c", 'while :; do cmake --build "$1" -j2 --clean-first; done', "build",
             folder],
            stdout=output, stderr=subprocess.STDOUT, start_new_session=True)

    def end_loop():
        os.killpg(loop.pid, signal.SIGKILL)
        loop.wait()
        # A failing build ends within seconds and loads the machine far less than one
        # that compiles throughout.
        with open(log, errors="replace") as output:
            text = output.read()
        if "FAILED:" in text:
            print("the build beside the probe failed, so its load was light; it ended:\n" +
                  "\n".join(text.splitlines()[-5:]), file=sys.stderr)

    cleanups.append(end_loop)
    # Past cleaning and configuring checks, so that the compilers run from the first press.
    time.sleep(5)


def program_windows(pid, environment, title=""):
    return run("xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", title,
               environment=environment).split()


def check_focus(pid, main_window, environment):
    """Makes sure that a window of the program has the keyboard focus: keys sent to any
    other window would never reach it."""
    def focused():
        return run("xdotool", "getwindowfocus", environment=environment).strip() in \
            program_windows(pid, environment)

    if not focused():
        run("xdotool", "windowfocus", "--sync", main_window, environment=environment)
    wait_for(focused, 10, "a window of the program to have the keyboard focus")


def start_program(program, folder, environment, cleanups):
    with open(os.path.join(folder, "program.log"), "wb") as log:
        process = subprocess.Popen(
            [program, "--record-file", os.path.join(folder, "records.txt")], env=environment,
            stdout=log, stderr=subprocess.STDOUT)
    cleanups.append(lambda: end(process))

    def main_window():
        if process.poll() is not None:
            raise RuntimeError(f"the program ended with status {process.returncode}")
        return program_windows(process.pid, environment, MAIN_TITLE)

    window = wait_for(main_window, 60, "the program's main window")[0]
    check_focus(process.pid, window, environment)
    return process, window


def open_big_screen(keyboard, process, window, environment, timing):
    keyboard.press("F11", timing.hold())
    wait_for(lambda: program_windows(process.pid, environment, BIG_SCREEN_TITLE), 30,
             "the big screen")
    check_focus(process.pid, window, environment)


def cpu_ms(pid):
    with open(f"/proc/{pid}/schedstat") as stats:
        return int(stats.read().split()[0]) / 1e6


def wait_until_settled(pid):
    """Waits until the program is at rest: a program still starting up, or still opening
    the big screen, handles F5 late under load, and that delay would shift every lap."""
    def settled():
        used = cpu_ms(pid)
        time.sleep(SETTLE_WINDOW)
        return cpu_ms(pid) - used < SETTLE_WINDOW * 1000 * SETTLED_SHARE

    wait_for(settled, 60, "the program to come to rest")


def wait_until_stopped(pid):
    """Waits until the kernel reports the process stopped: the signal is delivered at once,
    but the process is stopped only once it is scheduled."""
    def stopped():
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "T"

    wait_for(stopped, 10, "the program to stop on SIGSTOP")


def press_laps(keyboard, count, timing):
    releases = []
    for _ in range(count):
        time.sleep(timing.gap() / 1000)
        releases.append(keyboard.press("space", timing.hold()))
    return releases


def press_stopped_laps(keyboard, process, timing):
    releases = []
    for _ in range(STOPPED_RUNS):
        # A second to catch up first, so that F5 and the runs before have been handled
        # before the program stops again.
        time.sleep(1)
        process.send_signal(signal.SIGSTOP)
        wait_until_stopped(process.pid)
        releases += press_laps(keyboard, PRESSES_PER_STOPPED_RUN, timing)
        # A gap before the program continues too: a lap timed when it handles the key
        # then lies clearly after its press, and not as near the last press as to pass
        # for a lap timed right.
        time.sleep(timing.gap() / 1000)
        process.send_signal(signal.SIGCONT)
    time.sleep(1)
    return releases


def recorded_laps(path):
    """The lap times (ms) that the record file holds, in its order: every slot of every
    13-line block that holds a time. The program saves the table it holds when it ends,
    also a full table that it saved when its last slot filled; such a block repeats the
    one before it and is read once."""
    if not os.path.exists(path):
        return []
    with open(path, "rb") as record_file:
        lines = record_file.read().decode("gbk").split("\r\n")
    tables = [[SLOT_LINE.match(line).group(1) for line in lines[start + 2:start + 12]]
              for start in range(0, len(lines) - 12, BLOCK_LINES)]
    laps = []
    for number, table in enumerate(tables):
        if number > 0 and table == tables[number - 1]:
            continue
        for text in table:
            if text != NO_RECORD:
                hours, minutes, seconds, milliseconds = map(int, LAP_TIME.match(text).groups())
                laps.append(((hours * 60 + minutes) * 60 + seconds) * 1000 + milliseconds)
    return laps


def match_in_order(laps, presses):
    """Pairs (lap index, press index) for every item of the shorter list, keeping both in
    order and making the sum of |lap - press| the least. With as many laps as presses
    that is the k-th lap to the k-th press. With laps missing, a lap goes to the press
    nearest in time that order allows, so that a press lost in the middle of a run does
    not shift every later lap onto the wrong press and count as a large error."""
    swapped = len(laps) > len(presses)
    short, long = (presses, laps) if swapped else (laps, presses)
    # cost[i][j]: the least sum for the first i of short matched within the first j of long.
    infinity = float("inf")
    cost = [[0.0] * (len(long) + 1)] + [[infinity] * (len(long) + 1) for _ in short]
    for i in range(1, len(short) + 1):
        for j in range(i, len(long) + 1):
            cost[i][j] = min(cost[i][j - 1],
                             cost[i - 1][j - 1] + abs(short[i - 1] - long[j - 1]))
    pairs = []
    i, j = len(short), len(long)
    while i > 0:
        if j > i and cost[i][j] == cost[i][j - 1]:
            j -= 1
            continue
        pairs.append((j - 1, i - 1) if swapped else (i - 1, j - 1))
        i, j = i - 1, j - 1
    return pairs[::-1]


def in_order(laps, presses):
    """Whether each lap lies nearest to a press of its own, later than the previous lap's:
    no lap jumped ahead of an earlier press and no two presses merged into one lap."""
    nearest = [min(range(len(presses)), key=lambda k: abs(presses[k] - lap)) for lap in laps]
    return all(a < b for a, b in zip(nearest, nearest[1:]))


def measure(case, program, seed, laps, build_dir):
    """Runs one case and returns its line of figures."""
    timing = Timing(seed)
    cleanups = []
    folder = tempfile.mkdtemp(prefix="torvane-press-")
    try:
        display = start_display(cleanups)
        # A state folder of its own, so that the program recovers no journal of another run.
        environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                           XDG_STATE_HOME=os.path.join(folder, "state"))
        start_spinners(case.get("busy", 0), cleanups)
        if case.get("build"):
            configure_build(build_dir)
            start_build_loop(build_dir, os.path.join(folder, "build.log"), cleanups)
        process, window = start_program(program, folder, environment, cleanups)
        keyboard = Keyboard(display)
        cleanups.append(keyboard.close)
        wait_until_settled(process.pid)
        if case.get("big_screen"):
            open_big_screen(keyboard, process, window, environment, timing)
            wait_until_settled(process.pid)
        start = keyboard.press("F5", timing.hold())
        if case.get("stopped"):
            releases = press_stopped_laps(keyboard, process, timing)
        else:
            releases = press_laps(keyboard, laps, timing)
        time.sleep(timing.gap() / 1000)
        keyboard.press("F6", timing.hold())
        time.sleep(DRAIN_SECONDS)
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            print(f"{case['name']}: the program did not end on SIGTERM; its last table is "
                  "not counted", file=sys.stderr)
        return Run(case["name"], recorded_laps(os.path.join(folder, "records.txt")), start,
                   releases)
    finally:
        for step in reversed(cleanups):
            step()
        shutil.rmtree(folder, ignore_errors=True)


class Run:
    """What one case gave: the laps recorded (ms), and the moments (ms, before and after)
    of the release of F5 and of each Space."""

    def __init__(self, name, recorded, start, releases):
        self.name = name
        self.recorded = recorded
        self.start = start
        self.releases = releases
        # Each press's time since F5, as the program should have recorded it.
        self.presses = [after - start[1] for _, after in releases]
        self.pairs = match_in_order(recorded, self.presses)

    def figures(self):
        errors = [self.recorded[lap] - self.presses[press] for lap, press in self.pairs]
        sizes = sorted(abs(error) for error in errors)
        probe = sorted(after - before for before, after in [self.start, *self.releases])
        return {
            "case": self.name,
            "laps": f"{len(self.recorded)}/{len(self.presses)}",
            "missing": max(0, len(self.presses) - len(self.recorded)),
            "in order": ("yes" if in_order(self.recorded, self.presses) else "no")
            if self.recorded else "-",
            "mean": statistics.mean(errors) if errors else None,
            "median": statistics.median(errors) if errors else None,
            "min": min(errors) if errors else None,
            "p95 |e|": percentile(sizes, 95) if sizes else None,
            "max |e|": sizes[-1] if sizes else None,
            "probe med": statistics.median(probe),
            "probe max": probe[-1],
        }

    def details(self):
        """One row per press: its time since F5, the probe's uncertainty for it, and the
        lap matched to it with the error, empty where no lap was."""
        laps = {press: self.recorded[lap] for lap, press in self.pairs}
        for number, ((before, after), press) in enumerate(zip(self.releases, self.presses)):
            lap = laps.get(number)
            yield [self.name, number + 1, f"{press:.3f}", f"{after - before:.3f}",
                   "" if lap is None else lap, "" if lap is None else f"{lap - press:.3f}"]


def percentile(ordered, share):
    """The value below which the given share (%) of the sorted values lie, interpolated
    between the nearest ranks."""
    position = (len(ordered) - 1) * share / 100
    lower = int(position)
    upper = min(lower + 1, len(ordered) - 1)
    return ordered[lower] + (ordered[upper] - ordered[lower]) * (position - lower)


def print_table(rows):
    columns = list(rows[0])
    texts = [[f"{row[c]:.2f}" if isinstance(row[c], float) else
              "-" if row[c] is None else str(row[c]) for c in columns] for row in rows]
    widths = [max(len(c), *(len(text[i]) for text in texts)) for i, c in enumerate(columns)]
    print("errors in ms (recorded lap - time since F5 as the probe saw it); "
          "probe: its own uncertainty per release")
    for line in [columns, *texts]:
        print("  ".join(cell.ljust(widths[0]) if i == 0 else cell.rjust(widths[i])
                        for i, cell in enumerate(line)))


ALL_CASES = [
    {"name": "idle"},
    {"name": "idle, big screen", "big_screen": True},
    {"name": "8 busy", "busy": 8},
    {"name": "8 busy, big screen", "busy": 8, "big_screen": True},
    {"name": "beside a build", "build": True},
    {"name": "stopped", "stopped": True},
]


def requested_case(arguments):
    words = [f"{arguments.busy} busy" if arguments.busy else "idle"]
    if arguments.beside_build:
        words.append("beside a build")
    if arguments.big_screen:
        words.append("big screen")
    if arguments.stopped:
        words.append("stopped")
    return {"name": ", ".join(words), "busy": arguments.busy, "build": arguments.beside_build,
            "big_screen": arguments.big_screen, "stopped": arguments.stopped}


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", default="build/torvane-stopwatch")
    parser.add_argument("--laps", type=int, default=100)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--busy", type=int, default=0, metavar="N")
    parser.add_argument("--beside-build", action="store_true")
    parser.add_argument("--big-screen", action="store_true")
    parser.add_argument("--stopped", action="store_true")
    parser.add_argument("--all", action="store_true", help="every case once, on one table")
    parser.add_argument("--build-dir", default="/tmp/torvane-press-latency-build")
    parser.add_argument("--details", metavar="CSV", help="every press of every case, to a file")
    arguments = parser.parse_args()
    program = os.path.abspath(arguments.program)
    if not os.access(program, os.X_OK):
        parser.error(f"no program at {program}")
    # Every process that the probe starts gets normal priority back, unless it asks again.
    os.sched_setscheduler(0, os.SCHED_FIFO | os.SCHED_RESET_ON_FORK,
                          os.sched_param(REAL_TIME_PRIORITY))
    cases = ALL_CASES if arguments.all else [requested_case(arguments)]
    runs = []
    for case in cases:
        print(f"measuring: {case['name']}", file=sys.stderr)
        runs.append(measure(case, program, arguments.seed, arguments.laps,
                            arguments.build_dir))
    print_table([run.figures() for run in runs])
    if arguments.details:
        with open(arguments.details, "w", newline="") as details:
            writer = csv.writer(details)
            writer.writerow(["case", "press", "since F5 (ms)", "probe (ms)", "lap (ms)",
                             "error (ms)"])
            for run in runs:
                writer.writerows(run.details())


if __name__ == "__main__":
    main()
