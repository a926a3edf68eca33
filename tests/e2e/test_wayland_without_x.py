"""The program in a Wayland session without an X server: where Qt cannot reach XWayland,
the program runs natively rather than end at its start, and works; its laps take the
moments that the compositor stamped on the keys.
Usage: test_wayland_without_x.py PROGRAM, inside tests/support/with-sway with
WITH_SWAY_XWAYLAND=disable.
"""

import os
import signal
import sys
import time
import unittest

from stopwatch import seconds, slots, wait_until
from sway import Keyboard, SwayStopwatch

EXECUTABLE = sys.argv.pop(1) if len(sys.argv) > 1 else "build/torvane-stopwatch"

TIME_TEXT = r"^\d{2}:\d{2}:\d{2}\.\d{3}$"


class WithoutXTest(unittest.TestCase):
    def start(self):
        stopwatch = SwayStopwatch(EXECUTABLE)
        self.addCleanup(stopwatch.stop)
        self.assertEqual(stopwatch.window["shell"], "xdg_shell")
        return stopwatch

    def test_the_program_runs_natively_and_saves(self):
        self.assertNotIn("DISPLAY", os.environ)
        stopwatch = self.start()
        stopwatch.keys("F5", *["space"] * 10)
        self.assertEqual(len(stopwatch.saved_blocks(1, "the tenth lap's save")), 1)

    # Every press made while the program is held up is a command of its own, in the order
    # pressed, at the moment pressed: four Spaces are four laps as far apart as the
    # presses. The keyboard stamps each key with the moment it sent it.
    def test_presses_while_the_program_is_held_up_each_take_their_moment(self):
        stopwatch = self.start()
        # The clock runs before the hold-up: the program judges whose clock stamps the keys
        # by the first ones it takes, and a first key taken over a second late reads as a
        # stamp of another machine's clock.
        at_rest = stopwatch.time_display()
        stopwatch.keys("F5")
        wait_until(lambda: stopwatch.time_display() != at_rest, what="the clock to run")
        stopwatch.process.send_signal(signal.SIGSTOP)
        pressed = []
        with Keyboard() as keyboard:
            for gap in (0.15, 0.3, 0.2, 0.25):
                time.sleep(gap)
                keyboard.tap("space", settle=0)
                pressed.append(time.monotonic())
        stopwatch.process.send_signal(signal.SIGCONT)
        # Six laps more make the ten that the program saves; they queue behind the four.
        stopwatch.keys(*["space"] * 6)
        [block] = stopwatch.saved_blocks(1, "the tenth lap's save: four laps while held up, "
                                            "six after")
        for lap in slots(block):
            self.assertRegex(lap, TIME_TEXT)
        laps = [seconds(lap) for lap in slots(block)[:4]]

        for index in range(1, 4):
            # The release's moment as the keyboard's answer shows it, within a
            # round trip to the compositor.
            self.assertAlmostEqual(laps[index] - laps[index - 1],
                                   pressed[index] - pressed[index - 1], delta=0.04,
                                   msg=f"laps: {laps}, pressed: {pressed}")


if __name__ == "__main__":
    unittest.main()
