"""Drives the built stopwatch in the Wayland session that tests/support/with-sway made.

The program joins the session as the session's user, from a copy of its own in a
temporary directory. Its windows are read from the compositor's tree (swaymsg); keys go
through the tests' own virtual keyboard and the mouse through their virtual pointer, as a
user's would: the session's one keyboard, and its one pointer, which with-sway keeps when
WITH_SWAY_POINTER names it.
"""

import json
import os
import pwd
import shutil
import socket
import subprocess
import tempfile
import time

from stopwatch import MAIN_TITLE, RECORD_FILE, TIME_DISPLAY, blocks, contents, wait_until


def swaymsg(*arguments):
    return subprocess.run(["swaymsg", *arguments], check=True, capture_output=True,
                          text=True).stdout


def windows(node=None):
    """Every window in the compositor's tree, floating ones included."""
    node = node if node is not None else json.loads(swaymsg("-t", "get_tree"))
    found = [node] if node.get("pid") else []
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        found += windows(child)
    return found


def as_session_user():
    """The start of a command run as the session's user, whose X server answers only it."""
    user = os.environ.get("WITH_SWAY_USER")
    return ["setpriv", f"--reuid={user}", f"--regid={user}", "--clear-groups"] if user else []


class InputDevice:
    """One of the session's virtual input devices, driven through the socket that the
    environment variable names. One test at a time drives it."""

    NAME = None
    SOCKET_VARIABLE = None

    def __init__(self):
        self.connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.connection.connect(os.environ[self.SOCKET_VARIABLE])
        self.answers = self.connection.makefile("r", encoding="ascii")

    def send(self, command, settle=0.05):
        """One command, taken by the compositor once it returns; then time for the
        program to take what the compositor passed on, unless the steps are to come
        quickly (a double-click)."""
        self.connection.sendall((command + "\n").encode("ascii"))
        answer = self.answers.readline().strip()
        assert answer == "ok", f"the {self.NAME} answered {answer!r} to {command}"
        time.sleep(settle)

    def close(self):
        # The device stays; what is left pressed is released once the test has gone.
        self.answers.close()
        self.connection.close()

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()


class Keyboard(InputDevice):
    """The session's virtual keyboard: presses and releases keys named by their keysyms,
    each event stamped with the moment it was sent, as a keyboard's driver stamps it. A
    name may hold modifiers, as in "shift+F11"."""

    NAME = "virtual keyboard"
    SOCKET_VARIABLE = "WITH_SWAY_KEYBOARD_SOCKET"

    def tap(self, name, settle=0.05):
        self.send(f"tap {name}", settle)


class Pointer(InputDevice):
    """The session's virtual pointer: moves to points of the screen and presses the left
    button, each step taken by the compositor before the next."""

    NAME = "virtual pointer"
    SOCKET_VARIABLE = "WITH_SWAY_POINTER_SOCKET"

    def move(self, x, y):
        self.send(f"move {x} {y}")

    def down(self):
        self.send("down")

    def up(self):
        self.send("up")

    def click(self, x, y):
        self.move(x, y)
        self.down()
        self.up()


class SwayStopwatch:
    """The program in the session, natively on Wayland or through XWayland as it chooses
    itself unless environment says otherwise."""

    def __init__(self, executable, environment=None, arguments=()):
        self.directory = tempfile.mkdtemp(prefix="torvane-wayland-")
        self.executable = os.path.join(self.directory, os.path.basename(executable))
        shutil.copy2(executable, self.executable)
        user = os.environ.get("WITH_SWAY_USER")
        if user:
            # The program writes its records beside itself, as the session's user.
            entry = pwd.getpwnam(user)
            os.chown(self.directory, entry.pw_uid, entry.pw_gid)
        command = [*as_session_user(), self.executable, *arguments]
        process_environment = dict(os.environ, HOME=self.directory,
                                   XDG_STATE_HOME=os.path.join(self.directory, "state"),
                                   **(environment or {}))
        with open(os.path.join(self.directory, "output.log"), "wb") as log:
            self.process = subprocess.Popen(command, env=process_environment, stdout=log,
                                            stderr=subprocess.STDOUT)
        self.window = wait_until(self.find_window, what=lambda: (
            f"the main window in the compositor's tree; the program's output: "
            f"{self.output()!r}"))

    def find_window(self):
        if self.process.poll() is not None:
            raise AssertionError(f"the program ended with status {self.process.poll()}; "
                                 f"its output: {self.output()!r}")
        return next((window for window in windows() if window["pid"] == self.process.pid
                     and window["name"] == MAIN_TITLE and window["visible"]), None)

    def refreshed(self):
        self.window = wait_until(self.find_window, what="the main window")
        return self.window

    def rect(self):
        """The main window's rectangle on the screen: x, y, width, height."""
        rect = self.refreshed()["rect"]
        return rect["x"], rect["y"], rect["width"], rect["height"]

    def wait_for_rect(self, wanted, what):
        """The window's rectangle once it is as wanted."""
        def found():
            rect = self.rect()
            return rect if wanted(rect) else None

        return wait_until(found, what=lambda: f"{what}; the window is at {self.rect()}")

    def native(self):
        return self.refreshed()["shell"] == "xdg_shell"

    def time_display(self):
        """The pixels of the main window's time display, as the compositor shows them."""
        x, y, _, _ = self.rect()
        left, top, right, bottom = TIME_DISPLAY
        return subprocess.run(["grim", "-g", f"{x + left},{y + top} {right - left}x{bottom - top}",
                               "-t", "ppm", "-"], check=True, capture_output=True).stdout

    def keys(self, *names):
        """Presses and releases each key in turn, with the main window focused: on the
        session's keyboard for a native window, through the X server for one of
        XWayland's, as the tests on X11 press them. A name may hold modifiers, as in
        "shift+F11"."""
        swaymsg(f"[pid={self.process.pid}] focus")
        wait_until(lambda: self.refreshed()["focused"], what="the keyboard focus")
        self.type_keys(names, self.native())

    def keys_in(self, title, *names):
        """The same in the program's window of that title, which is native."""
        swaymsg(f'[pid={self.process.pid} title="^{title}$"] focus')
        wait_until(lambda: any(window["name"] == title and window["focused"]
                               for window in windows() if window["pid"] == self.process.pid),
                   what=f"the keyboard focus in {title}")
        self.type_keys(names, True)

    @staticmethod
    def type_keys(names, native):
        # Presses a user's time apart; a test reads what the last one did after it.
        if native:
            with Keyboard() as keyboard:
                for name in names:
                    keyboard.tap(name)
            return
        for name in names:
            subprocess.run([*as_session_user(), "xdotool", "key", name], check=True)
            time.sleep(0.05)

    def wait_for_exit(self, timeout=10):
        return self.process.wait(timeout=timeout)

    def output(self):
        with open(os.path.join(self.directory, "output.log"), "rb") as log:
            return log.read().decode(errors="replace")

    def record_file(self):
        return contents(os.path.join(self.directory, RECORD_FILE))

    def saved_blocks(self, count, what):
        """The record file's blocks once it holds that many: the program creates the file
        before it writes the first block into it."""
        def saved():
            record_file = self.record_file() or b""
            return record_file.count(b"\r\n") >= 13 * count and blocks(record_file)

        return wait_until(saved, what=what)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.directory, ignore_errors=True)
