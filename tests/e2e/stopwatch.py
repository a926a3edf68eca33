"""Drives the built stopwatch on the X display the test runs on.

The program is copied to a temporary directory first, since it writes its record file
next to itself. Input goes through xdotool's XTEST events, as a user's would.
"""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

MAIN_TITLE = "Torvane专业计时器秒表"
RECORD_FILE = "保存的记录.txt"
# The time display and the first lap slot's time, in the main window's pixels.
TIME_DISPLAY = (40, 72, 705, 201)
FIRST_SLOT = (88, 320, 217, 345)


def is_red(pixel):
    """A pixel of the time's red digits."""
    red, green, blue = pixel
    return red > 200 and green < 60 and blue < 60


def wait_until(condition, timeout=20, what="the condition"):
    """Polls condition until it returns something true, and returns that. The deadline is
    far beyond what a loaded machine takes, and only a failure waits it out: it fails
    naming what it waited for, given in words or as a function that tells, at that time,
    what it saw instead."""
    deadline = time.monotonic() + timeout
    while True:
        found = condition()
        if found:
            return found
        if time.monotonic() > deadline:
            raise AssertionError(f"waited {timeout} s in vain for "
                                 f"{what() if callable(what) else what}")
        time.sleep(0.05)


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def contents(path):
    """A file's bytes, or None when there is no file."""
    if not os.path.exists(path):
        return None
    with open(path, "rb") as stored:
        return stored.read()


def blocks(record_file):
    """The record file's blocks as lists of 13 lines."""
    lines = record_file.decode("gbk").split("\r\n")
    assert lines[-1] == "", "the file ends with a complete line"
    lines = lines[:-1]
    assert len(lines) % 13 == 0, f"{len(lines)} lines are not whole blocks"
    return [lines[start:start + 13] for start in range(0, len(lines), 13)]


def slots(block):
    return [line.split("：", 1)[1] for line in block[2:12]]


def seconds(time_text):
    """A lap's time, "00:01:02.345", in seconds."""
    hours, minutes, rest = time_text.split(":")
    return (int(hours) * 60 + int(minutes)) * 60 + float(rest)


class Screenshot:
    """An RGB image of one window."""

    def __init__(self, window):
        geometry = run("xdotool", "getwindowgeometry", "--shell", window)
        values = dict(line.split("=") for line in geometry.split())
        self.width, self.height = int(values["WIDTH"]), int(values["HEIGHT"])
        self.pixels = subprocess.run(
            ["import", "-window", window, "-depth", "8", "rgb:-"],
            check=True, capture_output=True).stdout

    def pixel(self, x, y):
        offset = (y * self.width + x) * 3
        return tuple(self.pixels[offset:offset + 3])

    def region(self, area):
        """The bytes of the pixels in (left, top, right, bottom), row by row."""
        left, top, right, bottom = area
        return b"".join(self.pixels[(y * self.width + left) * 3:(y * self.width + right) * 3]
                        for y in range(top, bottom))

    def count(self, left, top, right, bottom, predicate):
        return sum(1 for y in range(top, bottom) for x in range(left, right)
                   if predicate(self.pixel(x, y)))


class Stopwatch:
    """The program, started with the given arguments and extra environment. By default a
    copy of it runs from a temporary directory of its own; an installed program runs where
    it is, as the given user (a user id) when there is one. prepare, given the program's
    directory, runs before the program starts (to put something at the record file's
    path); preexec_fn runs in the program's process before it starts (to set a limit). A
    program expected to end by itself as it starts is not waited for (wait_for_window)."""

    def __init__(self, executable, arguments=(), environment=None, copy=True, user=None,
                 prepare=None, preexec_fn=None, message=False, wait_for_window=True):
        self.directory = tempfile.mkdtemp(prefix="torvane-e2e-")
        environment = dict(environment or {})
        # Each program keeps its run's journal in a state folder of its own, so that no
        # program recovers what another test left: unless the test names one, or the home
        # folder it lives in.
        if "XDG_STATE_HOME" not in environment and "HOME" not in environment:
            environment["XDG_STATE_HOME"] = os.path.join(self.directory, "state")
        self.executable = executable
        if copy:
            self.executable = os.path.join(self.directory, os.path.basename(executable))
            shutil.copy2(executable, self.executable)
        if prepare:
            prepare(self.directory)
        command = [self.executable, *arguments]
        if user is not None:
            command = ["setpriv", f"--reuid={user}", f"--regid={user}", "--clear-groups",
                       *command]
        process_environment = dict(os.environ, QT_QPA_PLATFORM="xcb", **(environment or {}))
        with open(os.path.join(self.directory, "output.log"), "wb") as log:
            self.process = subprocess.Popen(command, env=process_environment,
                                            stdout=log, stderr=subprocess.STDOUT,
                                            preexec_fn=preexec_fn)
        if not wait_for_window:
            return
        self.message_shown = message and self.answer_message()
        self.window = self.wait_for_window(MAIN_TITLE)
        # The window is mapped before its first frame reaches the screen, and a test compares
        # what it shows later with that frame.
        wait_until(lambda: self.screenshot().count(*TIME_DISPLAY, is_red), what="the first frame")

    def answer_message(self, after_window=3):
        """Whether the program showed a message box as it started, before its window or,
        once the recovery of earlier runs that goes on behind the window has ended, within
        a few seconds after it; one shown is answered. What it said, the program writes to
        its output too."""
        first = self.wait_for_window(MAIN_TITLE)
        message = first if self.is_dialog(first) else None
        if message is None:
            try:
                message = self.wait_for_window(MAIN_TITLE, timeout=after_window, besides=(first,))
            except AssertionError:
                return False
        self.keys("Return", window=message)
        wait_until(lambda: not self.window_exists(message), what="the message box to go")
        return True

    @staticmethod
    def is_dialog(window):
        # The type that a window manager goes by is the first of the window's list: the
        # main window names the dialog type too, after the normal one, for tiling window
        # managers to float it.
        types = run("xprop", "-id", window, "_NET_WM_WINDOW_TYPE").split("=", 1)[-1]
        return types.split(",")[0].strip() == "_NET_WM_WINDOW_TYPE_DIALOG"

    def wait_for_window(self, title, timeout=20, besides=()):
        """The window of this program with this title, other than those given, once the
        window manager has taken it on: before that, it ignores requests to activate or
        close it."""
        seen = {}

        def taken_on():
            if self.process.poll() is not None:
                raise AssertionError(f"the program ended with status {self.process.poll()} "
                                     f"before its window {title} showed; its output: "
                                     f"{self.output()!r}")
            seen["found"] = subprocess.run(["xdotool", "search", "--all", "--onlyvisible",
                                            "--pid", str(self.process.pid), "--name", title],
                                           capture_output=True, text=True).stdout.split()
            seen["managed"] = re.findall(r"0x[0-9a-f]+", subprocess.run(
                ["xprop", "-root", "_NET_CLIENT_LIST"], capture_output=True, text=True).stdout)
            return next((window for window in seen["found"] if hex(int(window)) in
                         seen["managed"] and window not in besides), None)

        return wait_until(taken_on, timeout, what=lambda: (
            f"a window titled {title} taken on by the window manager (found: "
            f"{seen['found']}, managed: {seen['managed']}, its output: {self.output()!r})"))

    def screenshot(self):
        return Screenshot(self.window)

    def keys(self, *names, window=None):
        """Presses and releases each key in turn, with the main window (or the given one)
        in front."""
        target = window or self.window
        run("xdotool", "windowactivate", "--sync", target)
        # The window manager marks a window active before the keyboard focus reaches it;
        # keys typed in between would go nowhere.
        wait_until(lambda: run("xdotool", "getwindowfocus").strip() == target,
                   what="the keyboard focus")
        for name in names:
            run("xdotool", "key", "--delay", "30", name)
            # Presses a user's time apart: each is a command of its own anyway, and a
            # test reads what the last one did only after it.
            time.sleep(0.05)

    def hold(self, name, seconds):
        """Holds a key down for a time, with the main window in front, then releases it;
        held long enough, the keyboard's auto-repeat sets in meanwhile."""
        self.keys()  # no keys: only the main window in front, with the focus
        run("xdotool", "keydown", name)
        time.sleep(seconds)  # the hold itself
        run("xdotool", "keyup", name)
        time.sleep(0.05)  # one poll of the keys after the release, as between presses

    def click(self, window, x, y):
        """A left click at a point of a window, in its own pixels."""
        run("xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1")

    def screenshot_of(self, window):
        return Screenshot(window)

    def window_states(self, window):
        return run("xprop", "-id", window, "_NET_WM_STATE")

    def window_exists(self, window):
        return subprocess.run(["xdotool", "getwindowname", window],
                              capture_output=True).returncode == 0

    def close_window(self):
        """Asks the window manager to close the main window, as its close button would."""
        run("wmctrl", "-i", "-c", self.window)

    def time_display(self):
        """The pixels of the main window's time display."""
        return self.screenshot().region(TIME_DISPLAY)

    def wait_for_exit(self, timeout=10):
        return self.process.wait(timeout=timeout)

    def wait_for_message_box(self, timeout=10):
        """A message box of the main window: it bears the program's title too."""
        return self.wait_for_window(MAIN_TITLE, timeout=timeout, besides=(self.window,))

    def output(self):
        """What the program printed so far."""
        with open(os.path.join(self.directory, "output.log"), "rb") as log:
            return log.read().decode("utf-8", errors="replace")

    def record_file_path(self):
        return os.path.join(self.directory, RECORD_FILE)

    def record_file(self):
        return contents(self.record_file_path())

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
        self.process.wait(timeout=10)
        shutil.rmtree(self.directory, ignore_errors=True)
