"""The windows on a tiling window manager, i3 (started by with-x11 with i3.config): each
floats as designed, where i3 would otherwise stretch it over a tile."""

import json
import sys
import unittest

from stopwatch import Screenshot, Stopwatch, run, wait_until

EXECUTABLE = sys.argv.pop(1) if len(sys.argv) > 1 else "build/torvane-stopwatch"

BIG_SCREEN_TITLE = "Torvane计时器秒表-大屏-自动置顶"


def i3_container(window):
    """i3's container of an X window: its floating state and its outer rectangle."""
    pending = [json.loads(run("i3-msg", "-t", "get_tree"))]
    while pending:
        node = pending.pop()
        if node.get("window") == int(window):
            return node
        pending += node.get("nodes", []) + node.get("floating_nodes", [])
    raise AssertionError(f"i3 does not manage window {window}")


def placement(window):
    """Whether i3 floats the window, where its container lies, and the window's own size."""
    container = i3_container(window)
    rect = container["rect"]
    shot = Screenshot(window)
    return (container["floating"].endswith("_on"),
            (rect["x"], rect["y"], rect["width"], rect["height"]), (shot.width, shot.height))


class TilingWindowManagerTest(unittest.TestCase):
    def setUp(self):
        self.stopwatch = Stopwatch(EXECUTABLE)
        self.addCleanup(self.stopwatch.stop)
        self.display = tuple(int(size) for size in run("xdotool", "getdisplaygeometry").split())

    def test_the_main_window_floats_at_its_designed_size(self):
        floating, _, size = placement(self.stopwatch.window)
        self.assertTrue(floating)
        self.assertEqual(size, (728, 576))

    def test_the_big_screen_floats_over_the_whole_screen(self):
        self.stopwatch.keys("F11")
        big = self.stopwatch.wait_for_window(BIG_SCREEN_TITLE)
        whole_screen = (True, (0, 0, *self.display), self.display)
        seen = {}

        def covers():
            seen["placement"] = placement(big)
            return seen["placement"] == whole_screen

        wait_until(covers, what=lambda: f"{whole_screen}, not {seen.get('placement')}")


if __name__ == "__main__":
    unittest.main()
