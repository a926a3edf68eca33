"""The display goes away under running stopwatches with laps (the X server dies, a remote
session drops): each saves its table and ends with a failure status. The test takes the
display down, so it is the only one in its run."""

import os
import signal
import sys
import unittest

from stopwatch import Stopwatch, blocks, slots

EXECUTABLE = sys.argv.pop(1) if len(sys.argv) > 1 else "build/torvane-stopwatch"


class DisplayLossTest(unittest.TestCase):
    def test_every_copy_saves_its_laps_when_the_x_server_dies(self):
        copies = [Stopwatch(EXECUTABLE) for _ in range(2)]
        for copy in copies:
            self.addCleanup(copy.stop)
        copies[0].keys("space", "space")
        copies[1].keys("F5", "space")

        os.kill(int(os.environ["WITH_X11_SERVER_PID"]), signal.SIGKILL)

        for copy in copies:
            self.assertNotEqual(copy.wait_for_exit(), 0)
        self.assertEqual(slots(blocks(copies[0].record_file())[0])[:3],
                         ["00:00:00.000", "00:00:00.000", "无记录"])
        self.assertRegex(slots(blocks(copies[1].record_file())[0])[0],
                         r"^\d{2}:\d{2}:\d{2}\.\d{3}$")


if __name__ == "__main__":
    unittest.main()
