"""The program starts and shows its main window at rest."""

import sys
import unittest

from stopwatch import TIME_DISPLAY, Stopwatch, is_red, run

EXECUTABLE = sys.argv.pop(1) if len(sys.argv) > 1 else "build/torvane-stopwatch"


class StartupTest(unittest.TestCase):
    def setUp(self):
        self.stopwatch = Stopwatch(EXECUTABLE)
        self.addCleanup(self.stopwatch.stop)

    def test_shows_zero_in_red_on_the_blue_gradient(self):
        shot = self.stopwatch.screenshot()
        self.assertEqual((shot.width, shot.height), (728, 576))
        left, top, right, bottom = TIME_DISPLAY
        self.assertEqual(shot.pixel(right - 1, top), (0x6B, 0x6B, 0xEA))
        bottom_row = shot.pixel(right - 1, bottom - 1)
        self.assertEqual(bottom_row[0] + 127, bottom_row[2])
        self.assertGreater(shot.count(left, top, right, bottom, is_red), 2000)
        self.assertIsNone(self.stopwatch.record_file())

    def test_is_an_ordinary_window_to_the_window_manager_and_the_taskbar(self):
        # The hint that asks tiling window managers to float it changes nothing here: it
        # belongs to no other window, keeps its taskbar button, and may be minimised,
        # maximised, moved and resized.
        window = self.stopwatch.window
        self.assertIn("not found", run("xprop", "-id", window, "WM_TRANSIENT_FOR"))
        self.assertNotIn("_NET_WM_STATE_SKIP_TASKBAR", self.stopwatch.window_states(window))
        actions = run("xprop", "-id", window, "_NET_WM_ALLOWED_ACTIONS")
        for action in ("MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT", "MOVE", "RESIZE"):
            self.assertIn(f"_NET_WM_ACTION_{action}", actions)


if __name__ == "__main__":
    unittest.main()
