"""The program in a Wayland session (sway), through XWayland as it chooses by default and
natively: it starts, its title drag, corner resize and title double-click are carried out
by the compositor, and its keys and close glyph save as on X11.

The main window floats by a rule of the session's own, as a user of a tiling compositor
would have it.
Usage: test_wayland.py PROGRAM, inside tests/support/with-sway with WITH_SWAY_POINTER
naming the tests' virtual-pointer program.
"""

import sys
import time
import unittest

from stopwatch import MAIN_TITLE, blocks, slots
from sway import Pointer, SwayStopwatch, swaymsg

EXECUTABLE = sys.argv.pop(1) if len(sys.argv) > 1 else "build/torvane-stopwatch"

# Points of the main window, in its own pixels: on the title bar clear of its glyphs and
# caption, the close glyph, and one in the corner square of the resize.
TITLE = (400, 16)
CLOSE_GLYPH = (705, 16)
CORNER = (-4, -4)
# The first steps of a drag, the first just past Qt's drag distance of 10 pixels; the
# drag goes on in ten steps. Where the compositor ignores a window moving itself, the
# program finds its window left behind at the last of these steps and hands the move
# over; the compositor's move leaves the pointer's travel till then behind.
FIRST_STEPS = [(8, 4), (9, 5), (10, 5)]
STEPS = 10


class SessionTest:
    """The cases, for a class that names the program's environment and the shell its
    window has in the tree."""

    ENVIRONMENT = {}
    SHELL = None

    @classmethod
    def setUpClass(cls):
        swaymsg(f'for_window [title="^{MAIN_TITLE}$"] floating enable')

    def setUp(self):
        # The seat has had its pointer since the session started, as with a mouse.
        self.pointer = Pointer()
        self.addCleanup(self.pointer.close)
        self.stopwatch = SwayStopwatch(EXECUTABLE, self.ENVIRONMENT)
        self.addCleanup(self.stopwatch.stop)
        # Floating, and drawn at its own size.
        self.start = self.stopwatch.wait_for_rect(
            lambda rect: rect[2] > 700 and self.stopwatch.window["type"] == "floating_con",
            "the main window floating")
        # The tree shows the window floating before the program has taken its new size.
        time.sleep(0.5)

    def at(self, point):
        x, y, width, height = self.stopwatch.rect()
        return (x + point[0] if point[0] >= 0 else x + width + point[0],
                y + point[1] if point[1] >= 0 else y + height + point[1])

    def drag(self, point, by):
        """Presses at a point of the window and moves the pointer by the given distance,
        in steps, before the release."""
        x, y = self.at(point)
        self.pointer.move(x, y)
        self.pointer.down()
        for step in FIRST_STEPS:
            self.pointer.move(x + step[0], y + step[1])
        for step in range(1, STEPS + 1):
            self.pointer.move(x + by[0] * step // STEPS, y + by[1] * step // STEPS)
        self.pointer.up()

    def double_click(self, point):
        # The compositor finishes a change of the window's state (full screen) at the
        # pointer's next move: the clicks come once the window has the pointer again.
        self.pointer.send("move %d %d" % self.at(point), settle=0.3)
        for _ in range(2):
            self.pointer.send("down", settle=0)
            self.pointer.send("up", settle=0)

    def test_the_program_starts_on_the_session_chosen(self):
        self.assertEqual(self.stopwatch.window["shell"], self.SHELL)

    def test_a_title_drag_moves_the_window_with_the_pointer(self):
        x, y, width, height = self.start
        self.drag(TITLE, (200, 100))
        lag = FIRST_STEPS[-1]
        moved = self.stopwatch.wait_for_rect(
            lambda rect: rect[0] - x >= 200 - lag[0] and rect[1] - y >= 100 - lag[1],
            "the window moved by 200 x 100")
        self.assertLessEqual(moved[0] - x, 200)
        self.assertLessEqual(moved[1] - y, 100)
        self.assertEqual(moved[2:], (width, height))

    def test_a_corner_drag_resizes_the_window(self):
        x, y, width, height = self.start
        self.drag(CORNER, (100, 60))
        # The skin's own resize puts the corner at the pointer, the compositor's keeps the
        # corner's offset to it. On a loaded machine the tree may still show a step of the
        # drag for a moment after the release.
        ends = [(width + 100 + CORNER[0], height + 60 + CORNER[1]), (width + 100, height + 60)]
        self.stopwatch.wait_for_rect(lambda rect: rect[2:] in ends,
                                     f"the window resized to one of {ends}")

    def test_a_title_double_click_maximises_on_the_screen_and_restores(self):
        self.double_click(TITLE)
        self.stopwatch.wait_for_rect(lambda rect: rect == (0, 0, 1920, 1080),
                                     "the window maximised on the screen")
        self.double_click(TITLE)
        self.stopwatch.wait_for_rect(lambda rect: rect == self.start, "the window restored")

    def test_f5_space_and_the_close_glyph_save(self):
        self.stopwatch.keys("F5", *["space"] * 10)
        self.assertEqual(len(self.stopwatch.saved_blocks(1, "the tenth lap's save")), 1)
        self.stopwatch.keys("space", "space")
        self.pointer.click(*self.at(CLOSE_GLYPH))
        self.assertEqual(self.stopwatch.wait_for_exit(), 0)
        saved = blocks(self.stopwatch.record_file())
        self.assertEqual(len(saved), 2)
        self.assertRegex(slots(saved[1])[1], r"^\d{2}:\d{2}:\d{2}\.\d{3}$")
        self.assertEqual(slots(saved[1])[2:], ["无记录"] * 8)


class XWaylandTest(SessionTest, unittest.TestCase):
    SHELL = "xwayland"


class NativeWaylandTest(SessionTest, unittest.TestCase):
    ENVIRONMENT = {"QT_QPA_PLATFORM": "wayland"}
    SHELL = "xdg_shell"


if __name__ == "__main__":
    unittest.main()
