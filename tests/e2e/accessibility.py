"""The program as a screen reader sees it: its AT-SPI tree, read with pyatspi.

pyatspi is Debian's and is installed for /usr/bin/python3 only. The tests that use it
run under dbus-run-session, a session bus of their own, on which AccessibilityBus
starts the accessibility bus before the program; the program is started with
ENVIRONMENT, so that Qt serves the tree without asking whether a screen reader runs.
"""

import re
import subprocess

import pyatspi
from gi.repository import GLib

from stopwatch import wait_until

ENVIRONMENT = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
APPLICATION = "TorvaneStopwatch"
TIME_TEXT = re.compile(r"^\d{2,}:\d{2}:\d{2}\.\d{3,}$")
PRESS = "Press"


class AccessibilityBus:
    """The accessibility bus and its registry, on the session bus of this test run."""

    def __init__(self):
        self.process = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher",
                                         "--launch-immediately"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(self._answers, what="the accessibility bus")

    @staticmethod
    def _answers():
        return subprocess.run(["dbus-send", "--session", "--print-reply",
                               "--dest=org.a11y.Bus", "/org/a11y/bus",
                               "org.a11y.Bus.GetAddress"],
                              capture_output=True).returncode == 0

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


def application(name=APPLICATION, timeout=20):
    """The running program's node, once it has joined the bus."""
    def find():
        for node in pyatspi.Registry.getDesktop(0):
            if node is not None and node.name == name:
                return node
        return None
    return wait_until(find, timeout, what=f"the application {name} on the accessibility bus")


def window(app, title, timeout=20):
    """The program's top-level window with this title."""
    return wait_until(lambda: next((node for node in children(app) if node.name == title), None),
                      timeout, what=f"the window {title}")


def children(node):
    return [node.getChildAtIndex(index) for index in range(node.childCount)]


def nodes(root):
    """root and everything under it, depth first."""
    yield root
    for child in children(root):
        yield from nodes(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def matches(node, role, name):
    if node.getRole() != role or not showing(node):
        return False
    if name is None:
        return True
    if isinstance(name, re.Pattern):
        return bool(name.search(node.name))
    return node.name == name


def find_all(root, role, name=None):
    """The nodes on the screen with this role and a name equal to name (a string) or
    matching it (a pattern)."""
    return [node for node in nodes(root) if matches(node, role, name)]


def find(root, role, name=None):
    found = find_all(root, role, name)
    if len(found) != 1:
        raise AssertionError(f"expected one {pyatspi.Role(role)} named {name!r}, "
                             f"found {[node.name for node in found]}")
    return found[0]


def time_display(root):
    return find(root, pyatspi.ROLE_LABEL, TIME_TEXT)


def slot(root, number):
    """The label of a lap slot, read with its number."""
    return find(root, pyatspi.ROLE_LABEL, re.compile(f"^{number}：."))


def action_names(node):
    try:
        actions = node.queryAction()
    except NotImplementedError:
        return []
    return [actions.getName(index) for index in range(actions.nActions)]


def press(node, action=PRESS):
    names = action_names(node)
    if action not in names:
        raise AssertionError(f"{node.name!r} offers {names}, not {action}")
    node.queryAction().doAction(names.index(action))


def describe(node, depth=0):
    """node and the tree under it as a screen reader lists them: role, name, actions."""
    actions = action_names(node)
    line = ("  " * depth + f"{node.getRoleName()} {node.name!r}"
            + (f" {actions}" if actions else "") + ("" if showing(node) else " (not showing)"))
    return [line] + [line for child in children(node) for line in describe(child, depth + 1)]


class NameChanges:
    """The names that the program announces as changed, in the order announced."""

    EVENT = "object:property-change:accessible-name"

    def __init__(self):
        self.names = []
        pyatspi.Registry.registerEventListener(self._record, self.EVENT)

    def _record(self, event):
        self.names.append(event.source.name)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._record, self.EVENT)

    def wait_for(self, name, timeout=20):
        """Waits until this name is announced; returns every name announced up to it."""
        context = GLib.MainContext.default()

        def announced():
            while context.pending():
                context.iteration(False)
            return name in self.names

        wait_until(announced, timeout, what=f"the name {name!r} to be announced")
        return self.names[:self.names.index(name) + 1]
