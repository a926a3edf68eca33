"""The program in a Wayland session without an X server: where Qt cannot reach XWayland,
the program runs natively rather than end at its start, and works.
Usage: test_wayland_without_x.py PROGRAM, inside tests/support/with-sway with
WITH_SWAY_XWAYLAND=disable.
"""

import os
import sys
import unittest

from stopwatch import blocks, wait_until
from sway import SwayStopwatch

EXECUTABLE = sys.argv.pop(1) if len(sys.argv) > 1 else "build/torvane-stopwatch"


class WithoutXTest(unittest.TestCase):
    def test_the_program_runs_natively_and_saves(self):
        self.assertNotIn("DISPLAY", os.environ)
        stopwatch = SwayStopwatch(EXECUTABLE)
        self.addCleanup(stopwatch.stop)
        self.assertEqual(stopwatch.window["shell"], "xdg_shell")
        stopwatch.keys("F5", *["space"] * 10)
        wait_until(lambda: stopwatch.record_file() is not None, what="the record file")
        self.assertEqual(len(blocks(stopwatch.record_file())), 1)


if __name__ == "__main__":
    unittest.main()
