"""The window case driven through the gallery window, on a desktop with a window manager:
pop-out and put-back, roll and unroll by the title strip, the drag by the title strip and
the resize from the corner, checked by screenshots."""

import os
import subprocess
import sys
import tempfile
import time
import unittest

from stopwatch import Screenshot, Stopwatch, run, wait_until

EXECUTABLE = sys.argv.pop(1) if len(sys.argv) > 1 else "build/torvane-gallery"

GALLERY_TITLE = "Torvane 控件展示"
CASE_TITLE = "控件窗口"

# Where the gallery puts its parts, in its window's pixels: the case at (40, 60), 300 x 200,
# and its two buttons.
CASE_LEFT, CASE_TOP, CASE_WIDTH, CASE_HEIGHT = 40, 60, 300, 200
POP_OUT_BUTTON = (100, 368)
SHOW_BUTTON = (240, 368)
# The case's close button and a point of its title strip, in the case's own pixels.
CLOSE_BUTTON = (277, 16)
TITLE_STRIP = (100, 10)

BLACK = (0, 0, 0)


class Gallery(Stopwatch):
    """The gallery program on the display, found by its window like the stopwatch."""

    def __init__(self, executable):  # pylint: disable=super-init-not-called
        self.directory = tempfile.mkdtemp(prefix="torvane-gallery-")
        with open(os.path.join(self.directory, "output.log"), "wb") as log:
            self.process = subprocess.Popen([executable],
                                            env=dict(os.environ, QT_QPA_PLATFORM="xcb"),
                                            stdout=log, stderr=subprocess.STDOUT)
        self.window = self.wait_for_window(GALLERY_TITLE)

    def position(self, window):
        geometry = run("xdotool", "getwindowgeometry", "--shell", window)
        values = dict(line.split("=") for line in geometry.split())
        return int(values["X"]), int(values["Y"])


def frame_is_at(shot, left, top, width, height):
    """The case's black outline runs one pixel inside its left, right and bottom edges."""
    return (shot.pixel(left + 1, top + height // 2) == BLACK
            and shot.pixel(left + width - 2, top + height // 2) == BLACK
            and shot.pixel(left + width // 2, top + height - 2) == BLACK)


class GalleryTest(unittest.TestCase):
    def setUp(self):
        self.gallery = Gallery(EXECUTABLE)
        self.addCleanup(self.gallery.stop)
        self.wait_for_case(CASE_LEFT, CASE_TOP, CASE_WIDTH, CASE_HEIGHT)

    def shot(self):
        return self.gallery.screenshot()

    def wait_for_case(self, left, top, width, height):
        wait_until(lambda: frame_is_at(self.shot(), left, top, width, height),
                   what=f"the case at {left}, {top}, {width} x {height}")

    def shown(self, window):
        visible = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", CASE_TITLE],
                                 capture_output=True, text=True).stdout
        return window in visible.split()

    def case_is_gone_from_the_window(self):
        return not frame_is_at(self.shot(), CASE_LEFT, CASE_TOP, CASE_WIDTH, CASE_HEIGHT)

    def press_and_move(self, start, end, steps=12):
        """A left-button drag in the gallery window's pixels, in even steps."""
        window_x, window_y = self.gallery.position(self.gallery.window)
        run("xdotool", "mousemove", str(window_x + start[0]), str(window_y + start[1]))
        run("xdotool", "mousedown", "1")
        for step in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * step // steps
            y = start[1] + (end[1] - start[1]) * step // steps
            run("xdotool", "mousemove", "--sync", str(window_x + x), str(window_y + y),
                "sleep", "0.02")
        run("xdotool", "mouseup", "1")

    def test_pop_out_floats_the_case_over_the_window_until_its_close_button_puts_it_back(self):
        self.gallery.click(self.gallery.window, *POP_OUT_BUTTON)
        case = self.gallery.wait_for_window(CASE_TITLE, besides=(self.gallery.window,))
        window_x, window_y = self.gallery.position(self.gallery.window)
        wait_until(
            lambda: self.gallery.position(case) == (window_x + 150, window_y + 110),
            what="the case centred over the window")
        wait_until(
            lambda: frame_is_at(Screenshot(case), 0, 0, CASE_WIDTH, CASE_HEIGHT),
            what="the popped-out case drawn")
        self.assertTrue(self.case_is_gone_from_the_window())
        # While the case is out, the window takes no input: its buttons do nothing.
        self.gallery.click(self.gallery.window, *SHOW_BUTTON)
        time.sleep(0.3)  # time for the case to show, which it must not
        self.assertTrue(self.case_is_gone_from_the_window())

        self.gallery.click(case, *CLOSE_BUTTON)
        wait_until(lambda: not self.shown(case), what="the case to go back")
        self.assertTrue(self.case_is_gone_from_the_window())
        # Put back, the case is the window's again, hidden until the window shows it.
        self.gallery.click(self.gallery.window, *SHOW_BUTTON)
        self.wait_for_case(CASE_LEFT, CASE_TOP, CASE_WIDTH, CASE_HEIGHT)

    def test_a_title_double_click_rolls_the_case_up_and_another_rolls_it_down(self):
        title = (CASE_LEFT + TITLE_STRIP[0], CASE_TOP + TITLE_STRIP[1])
        run("xdotool", "mousemove", "--window", self.gallery.window, *map(str, title),
            "click", "--repeat", "2", "--delay", "60", "1")
        # Rolled up, the case keeps its title strip and 50 twips: 36 pixels.
        self.wait_for_case(CASE_LEFT, CASE_TOP, CASE_WIDTH, 36)
        self.assertTrue(self.case_is_gone_from_the_window())

        run("xdotool", "mousemove", "--window", self.gallery.window, *map(str, title),
            "click", "--repeat", "2", "--delay", "60", "1")
        self.wait_for_case(CASE_LEFT, CASE_TOP, CASE_WIDTH, CASE_HEIGHT)

    def test_the_title_strip_drags_the_case_inside_the_window(self):
        title = (CASE_LEFT + TITLE_STRIP[0], CASE_TOP + TITLE_STRIP[1])
        self.press_and_move(title, (title[0] + 60, title[1] + 40))
        self.wait_for_case(CASE_LEFT + 60, CASE_TOP + 40, CASE_WIDTH, CASE_HEIGHT)
        self.assertTrue(self.case_is_gone_from_the_window())

    def test_the_bottom_right_corner_resizes_the_case(self):
        corner = (CASE_LEFT + CASE_WIDTH - 2, CASE_TOP + CASE_HEIGHT - 2)
        # The sizing arrow shows once the mouse rests in the corner; a press under it
        # starts the resize.
        run("xdotool", "mousemove", "--window", self.gallery.window,
            str(corner[0] - 1), str(corner[1] - 1))
        self.press_and_move(corner, (CASE_LEFT + 360, CASE_TOP + 240))
        self.wait_for_case(CASE_LEFT, CASE_TOP, 360, 240)


if __name__ == "__main__":
    unittest.main()
