"""The big screen on a display smaller than its layout, as projectors and small laptops
have: the display's size comes from with-x11 (WITH_X11_SCREEN)."""

import sys
import unittest

from stopwatch import Stopwatch, Screenshot, run, wait_until

EXECUTABLE = sys.argv.pop(1) if len(sys.argv) > 1 else "build/torvane-stopwatch"

BIG_SCREEN_TITLE = "Torvane计时器秒表-大屏-自动置顶"
# The records frame (4095 twips) stands at the bottom; the time must stay above it.
RECORDS_HEIGHT = 273
# "00:00:00.000": nine noughts, two colons of two dots each, and the decimal point.
SHAPES_AT_REST = 14


def is_red(pixel):
    red, green, blue = pixel
    return red > 200 and green < 60 and blue < 60


def red_shapes(shot, bottom):
    """The bounding boxes (left, top, right, bottom) of the separate red shapes above a
    line: each character of the time, each dot of a colon."""
    red = {(x, y) for y in range(bottom) for x in range(shot.width) if is_red(shot.pixel(x, y))}
    shapes = []
    while red:
        pending = [red.pop()]
        xs, ys = [], []
        while pending:
            x, y = pending.pop()
            xs.append(x)
            ys.append(y)
            for neighbour in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if neighbour in red:
                    red.remove(neighbour)
                    pending.append(neighbour)
        shapes.append((min(xs), min(ys), max(xs), max(ys)))
    return sorted(shapes)


class BigScreenFitTest(unittest.TestCase):
    def test_the_time_shows_whole_above_the_records(self):
        stopwatch = Stopwatch(EXECUTABLE)
        self.addCleanup(stopwatch.stop)
        stopwatch.keys("F11")
        big = stopwatch.wait_for_window(BIG_SCREEN_TITLE)
        display = tuple(int(size) for size in run("xdotool", "getdisplaygeometry").split())

        seen = {}

        def shows_the_time_whole():
            shot = Screenshot(big)
            band = shot.height - RECORDS_HEIGHT
            seen["size"] = (shot.width, shot.height)
            seen["shapes"] = red_shapes(shot, band)
            return seen["size"] == display and len(seen["shapes"]) == SHAPES_AT_REST and all(
                0 < left and right < shot.width - 1 and 0 < top and bottom < band - 1
                for left, top, right, bottom in seen["shapes"])

        try:
            wait_until(shows_the_time_whole, what="the whole time above the records")
        except AssertionError as failure:
            raise AssertionError(f"{failure}: a {seen.get('size')} window on a {display} "
                                 f"display shows red shapes {seen.get('shapes')}") from None


if __name__ == "__main__":
    unittest.main()
