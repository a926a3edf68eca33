"""The big screen on a projector: in a session of two screens, F11 opens the big screen on
the screen without the main window and it fills that screen; --big-screen-screen chooses
the screen; Shift+F11 moves the open big screen to the next one, where its keys still
work. Natively on Wayland, where Qt sees both screens.
Usage: test_two_screens.py PROGRAM, inside tests/support/with-sway with
WITH_SWAY_OUTPUTS=2.
"""

import json
import sys
import time
import unittest

from stopwatch import wait_until
from sway import SwayStopwatch, swaymsg

EXECUTABLE = sys.argv.pop(1) if len(sys.argv) > 1 else "build/torvane-stopwatch"
BIG_SCREEN_TITLE = "Torvane计时器秒表-大屏-自动置顶"
NATIVE = {"QT_QPA_PLATFORM": "wayland"}


def outputs():
    """The session's screens by name: x, y, width, height."""
    return {output["name"]: tuple(output["rect"][key] for key in ("x", "y", "width", "height"))
            for output in json.loads(swaymsg("-t", "get_outputs"))}


def placed(title, node=None, output=None):
    """The output that shows the window of that title, and the window's rectangle; none
    while there is no such window."""
    node = node if node is not None else json.loads(swaymsg("-t", "get_tree"))
    if node.get("type") == "output":
        output = node["name"]
    if node.get("name") == title and node.get("pid") and node.get("visible"):
        rect = node["rect"]
        return output, (rect["x"], rect["y"], rect["width"], rect["height"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        found = placed(title, child, output)
        if found:
            return found
    return None


class TwoScreensTest(unittest.TestCase):
    def start(self, arguments=()):
        # New windows open on the screen that has the focus.
        swaymsg("focus output HEADLESS-1")
        stopwatch = SwayStopwatch(EXECUTABLE, NATIVE, arguments)
        self.addCleanup(stopwatch.stop)
        self.assertEqual(stopwatch.window["shell"], "xdg_shell")
        return stopwatch

    def big_screen_on(self, stopwatch, wanted):
        """Waits until the big screen fills the screen of that name, and the program has
        taken the keyboard that the compositor gave it there, as a user would wait."""
        screen = outputs()[wanted]
        wait_until(lambda: placed(BIG_SCREEN_TITLE) == (wanted, screen),
                   what=lambda: f"the big screen filling {wanted} {screen}; it is at "
                                f"{placed(BIG_SCREEN_TITLE)}; the program's output: "
                                f"{stopwatch.output()!r}")
        time.sleep(0.3)

    def test_f11_opens_the_big_screen_on_the_other_screen_and_shift_f11_moves_it(self):
        self.assertEqual(len(outputs()), 2)
        stopwatch = self.start()
        main_output = placed(stopwatch.window["name"])[0]
        other = next(name for name in outputs() if name != main_output)
        stopwatch.keys("F5", "F11")
        self.big_screen_on(stopwatch, other)

        # The keys act in the big screen, which has the keyboard, wherever it is.
        stopwatch.keys_in(BIG_SCREEN_TITLE, "shift+F11")
        self.big_screen_on(stopwatch, main_output)
        stopwatch.keys_in(BIG_SCREEN_TITLE, "shift+F11")
        self.big_screen_on(stopwatch, other)
        stopwatch.keys_in(BIG_SCREEN_TITLE, *["space"] * 10)
        self.assertEqual(len(stopwatch.saved_blocks(1, "the tenth lap's save")), 1)

    def test_the_option_chooses_the_screen(self):
        stopwatch = self.start(["--big-screen-screen", "1"])
        # Qt numbers the screens in the order the session announced them; the first is
        # the main window's here, where the big screen would not go unless chosen.
        self.assertEqual(placed(stopwatch.window["name"])[0], "HEADLESS-1")
        stopwatch.keys("F11")
        self.big_screen_on(stopwatch, "HEADLESS-1")


if __name__ == "__main__":
    unittest.main()
