#!/usr/bin/env python3
"""Measures the running stopwatch as a user's machine would see it.

Starts the built program on its own virtual display (Xvfb, 1920 x 1080, with the
openbox window manager, so that the big screen is maximised as on a desktop) several
times and reports medians of: the time from start to a shown main window, resident
memory, and the share of one core that the program uses at rest, with the clock
running (F5), and with the clock running and the big screen open. CPU time comes from
/proc/<pid>/schedstat (nanoseconds on a core).

    bench/measure_program.py build/torvane-stopwatch [--runs 5] [--seconds 10]
        [--gauge build/bench/wakeup_gauge]

With --gauge, each run also measures an empty window woken once per display frame, the
least any program that draws per frame pays on this machine at that moment; the shares
are then also given as multiples of it, which moves far less than the shares themselves
on a shared virtual machine. The same gauge woken every millisecond (a bare 1 ms timer)
gives the shares scaled to the machine as it was when the budgets were set, when such
a timer cost 6 % of a core.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import tempfile
import time

TITLE = "Torvane专业计时器秒表"
BIG_SCREEN_TITLE = "Torvane计时器秒表-大屏-自动置顶"
BIG_SCREEN_BUTTON = (684, 56)  # in the main window
# What a bare 1 ms Qt timer cost on this machine when our CPU budgets were set (% of a
# core); the scaled shares are those the program would show at that cost of a wake-up.
REFERENCE_BARE_TIMER = 6.0


def cpu_nanoseconds(pid):
    with open(f"/proc/{pid}/schedstat") as stats:
        return int(stats.read().split()[0])


def resident_megabytes(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def core_share(pid, seconds):
    start_cpu, start = cpu_nanoseconds(pid), time.monotonic()
    time.sleep(seconds)
    used = cpu_nanoseconds(pid) - start_cpu
    return 100 * used / ((time.monotonic() - start) * 1e9)


def start_display():
    reader, writer = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(writer), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
        pass_fds=[writer], stderr=subprocess.DEVNULL)
    os.close(writer)
    with os.fdopen(reader) as display:
        number = display.readline().strip()
    environment = dict(os.environ, DISPLAY=f":{number}")
    manager = subprocess.Popen(["openbox", "--sm-disable"], env=environment,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # Windows shown before the window manager has claimed the screen may never appear.
    deadline = time.monotonic() + 30
    while "window id" not in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                            env=environment, capture_output=True,
                                            text=True).stdout:
        if time.monotonic() > deadline:
            raise RuntimeError("the window manager did not start")
        time.sleep(0.05)
    return server, manager, f":{number}"


def find_window(environment, deadline, title=TITLE):
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                               env=environment, capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.005)
    raise RuntimeError(f"no window \"{title}\" appeared")


def measure_once(executable, seconds):
    server, manager, display = start_display()
    directory = tempfile.mkdtemp(prefix="torvane-measure-")
    copy = shutil.copy2(executable, directory)
    environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    try:
        started = time.monotonic()
        program = subprocess.Popen([copy], env=environment, stderr=subprocess.DEVNULL)
        window = find_window(environment, started + 20)
        shown = time.monotonic() - started
        time.sleep(1)
        rest = core_share(program.pid, seconds)
        subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "F5"],
                       env=environment, check=True)
        time.sleep(0.5)
        running = core_share(program.pid, seconds)
        memory = resident_megabytes(program.pid)
        subprocess.run(["xdotool", "mousemove", "--window", window, *map(str, BIG_SCREEN_BUTTON),
                        "click", "1"], env=environment, check=True)
        find_window(environment, time.monotonic() + 10, BIG_SCREEN_TITLE)
        time.sleep(0.5)
        big_screen = core_share(program.pid, seconds)
        program.kill()
        program.wait()
        return {"start to window (ms)": shown * 1000, "resident memory (MB)": memory,
                "CPU at rest (% of a core)": rest, "CPU running (% of a core)": running,
                "CPU with big screen (%)": big_screen}
    finally:
        for process in (manager, server):
            process.kill()
            process.wait()
        shutil.rmtree(directory, ignore_errors=True)


def measure_gauge(executable, seconds, interval=None):
    server, manager, display = start_display()
    environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    command = [executable] + ([str(interval)] if interval else [])
    try:
        # Its timer runs from the start; whether its empty window is up yet matters not.
        gauge = subprocess.Popen(command, env=environment, stderr=subprocess.DEVNULL)
        time.sleep(1.5)
        share = core_share(gauge.pid, seconds)
        gauge.kill()
        gauge.wait()
        return share
    finally:
        for process in (manager, server):
            process.kill()
            process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("executable")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--gauge", help="the wake-up gauge executable")
    arguments = parser.parse_args()
    runs = []
    for _ in range(arguments.runs):
        run = measure_once(arguments.executable, arguments.seconds)
        if arguments.gauge:
            gauge = measure_gauge(arguments.gauge, arguments.seconds)
            run["wake-up gauge (%)"] = gauge
            run["running / gauge"] = run["CPU running (% of a core)"] / gauge
            run["big screen / gauge"] = run["CPU with big screen (%)"] / gauge
            bare = measure_gauge(arguments.gauge, arguments.seconds, interval=1)
            run["bare 1 ms timer (%)"] = bare
            scale = REFERENCE_BARE_TIMER / bare
            run["running, scaled (%)"] = run["CPU running (% of a core)"] * scale
            run["big screen, scaled (%)"] = run["CPU with big screen (%)"] * scale
        runs.append(run)
    for name in runs[0]:
        values = [run[name] for run in runs]
        print(f"{name:28} median {statistics.median(values):8.2f}   "
              f"(min {min(values):.2f}, max {max(values):.2f}, {len(values)} runs)")


if __name__ == "__main__":
    main()
