#!/usr/bin/env python3
"""Measures the running stopwatch as a user's machine would see it.

Starts the built program on its own virtual display (Xvfb, 1920 x 1080, with the
openbox window manager, so that the big screen is maximised as on a desktop) several
times and reports medians of: the time from start to a shown main window, resident
memory, and the share of one core that the program uses at rest, with the clock
running (F5), and with the clock running and the big screen open. CPU time comes from
/proc/<pid>/schedstat (nanoseconds on a core).

    bench/measure_program.py build/torvane-stopwatch [--runs 5] [--seconds 10]
        [--gauge build/bench/wakeup_gauge] [--windows PORTABLE_FOLDER/torvane-stopwatch.exe]

With --gauge, each run also measures an empty window woken once per display frame, the
least any program that draws per frame pays on this machine at that moment; the shares
are then also given as multiples of it, which moves far less than the shares themselves
on a shared virtual machine. The same gauge woken every millisecond (a bare 1 ms timer)
gives the shares scaled to the machine as it was when the budgets were set, when such
a timer cost 6 % of a core.

With --windows, each run also measures the Windows build under Wine on the same kind of
display, right after the Linux one, and the medians are also given as ratios to the
Linux build's. Its portable folder is copied as a whole, and it is started twice: the
first start brings up Wine's server and desktop, as a booted Windows has them, and only
the second is timed. Its CPU is that of its own process and of the Wine server, which
does part of the work the kernel does for a Linux program. The Wine prefix is the
environment's WINEPREFIX (scripts/windows/common.sh makes one in build-windows/wine).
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


def core_share(pids, seconds):
    """The share of one core that the processes used together over the time given."""
    start_cpu, start = sum(map(cpu_nanoseconds, pids)), time.monotonic()
    time.sleep(seconds)
    used = sum(map(cpu_nanoseconds, pids)) - start_cpu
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


def wine_server_pids():
    """The Wine server of the environment's prefix: it works in a folder named after the
    prefix's device and inode."""
    prefix = os.stat(os.environ.get("WINEPREFIX", os.path.expanduser("~/.wine")))
    folder = f"server-{prefix.st_dev:x}-{prefix.st_ino:x}"
    found = subprocess.run(["pgrep", "-f", "wineserver"], capture_output=True, text=True)
    return [int(pid) for pid in found.stdout.split()
            if os.path.basename(os.readlink(f"/proc/{pid}/cwd")) == folder]


def start_windows_program(executable, environment):
    """Starts the program under Wine twice, ending the first once its window shows, and
    returns the second."""
    for attempt in (1, 2):
        started = time.monotonic()
        program = subprocess.Popen(["wine", executable], env=environment,
                                   cwd=os.path.dirname(executable),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = find_window(environment, started + 60)
        if attempt == 2:
            return program, window, started
        program.kill()
        program.wait()
        while subprocess.run(["xdotool", "search", "--name", TITLE], env=environment,
                             capture_output=True).returncode == 0:
            time.sleep(0.05)


def measure_once(executable, seconds, wine=False):
    server, manager, display = start_display()
    directory = tempfile.mkdtemp(prefix="torvane-measure-")
    environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    try:
        if wine:
            subprocess.run(["wineserver", "--kill"], env=environment)
            folder = shutil.copytree(os.path.dirname(os.path.abspath(executable)),
                                     os.path.join(directory, "program"))
            program, window, started = start_windows_program(
                os.path.join(folder, os.path.basename(executable)), environment)
        else:
            copy = shutil.copy2(executable, directory)
            started = time.monotonic()
            program = subprocess.Popen([copy], env=environment, stderr=subprocess.DEVNULL)
            window = find_window(environment, started + 20)
        shown = time.monotonic() - started
        pids = [program.pid] + (wine_server_pids() if wine else [])
        time.sleep(1)
        rest = core_share(pids, seconds)
        subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "F5"],
                       env=environment, check=True)
        time.sleep(0.5)
        running = core_share(pids, seconds)
        memory = resident_megabytes(program.pid)
        subprocess.run(["xdotool", "mousemove", "--window", window, *map(str, BIG_SCREEN_BUTTON),
                        "click", "1"], env=environment, check=True)
        find_window(environment, time.monotonic() + 10, BIG_SCREEN_TITLE)
        time.sleep(0.5)
        big_screen = core_share(pids, seconds)
        program.kill()
        program.wait()
        if wine:
            subprocess.run(["wineserver", "--kill"], env=environment)
        return {"start to window (ms)": shown * 1000, "resident memory (MB)": memory,
                "CPU at rest (% of a core)": rest, "CPU running (% of a core)": running,
                "CPU with big screen (%)": big_screen}
    finally:
        for process in (manager, server):
            process.kill()
            process.wait()
        shutil.rmtree(directory, ignore_errors=True)


def measure_gauge(executable, seconds, interval=None, wine=False):
    server, manager, display = start_display()
    environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    command = [executable] + ([str(interval)] if interval else [])
    try:
        if wine:
            subprocess.run(["wineserver", "--kill"], env=environment)
            gauge = subprocess.Popen(["wine", *command], env=environment,
                                     cwd=os.path.dirname(executable),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            find_window(environment, time.monotonic() + 60, "wakeup-gauge")
        else:
            # Its timer runs from the start; whether its empty window is up yet matters not.
            gauge = subprocess.Popen(command, env=environment, stderr=subprocess.DEVNULL)
        time.sleep(1.5)
        share = core_share([gauge.pid] + (wine_server_pids() if wine else []), seconds)
        gauge.kill()
        gauge.wait()
        if wine:
            subprocess.run(["wineserver", "--kill"], env=environment)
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
    parser.add_argument("--windows", help="the Windows build's exe in its portable folder")
    parser.add_argument("--windows-gauge",
                        help="the gauge built for Windows, in the same portable folder")
    arguments = parser.parse_args()
    runs = []
    windows_runs = []
    for _ in range(arguments.runs):
        run = measure_once(arguments.executable, arguments.seconds)
        if arguments.windows:
            windows_run = measure_once(arguments.windows, arguments.seconds, wine=True)
            if arguments.windows_gauge:
                gauge = measure_gauge(arguments.windows_gauge, arguments.seconds, wine=True)
                windows_run["wake-up gauge (%)"] = gauge
                windows_run["running / gauge"] = windows_run["CPU running (% of a core)"] / gauge
                windows_run["big screen / gauge"] = windows_run["CPU with big screen (%)"] / gauge
            windows_runs.append(windows_run)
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
    report(runs)
    if windows_runs:
        print("Windows build under Wine:")
        report(windows_runs)
        print("Windows build / Linux build (medians):")
        for name in windows_runs[0]:
            linux = median(runs, name) if name in runs[0] else 0
            if linux > 0:
                print(f"{name:28} {median(windows_runs, name) / linux:8.2f}")


def median(runs, name):
    return statistics.median(run[name] for run in runs)


def report(runs):
    for name in runs[0]:
        values = [run[name] for run in runs]
        print(f"{name:28} median {statistics.median(values):8.2f}   "
              f"(min {min(values):.2f}, max {max(values):.2f}, {len(values)} runs)")


if __name__ == "__main__":
    main()
