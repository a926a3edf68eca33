"""A key held through the keyboard's auto-repeat, and presses while the program was held
up, checked by the laps in the record file the program writes on close."""

import signal
import sys
import time
import unittest

from stopwatch import FIRST_SLOT, Stopwatch, run, seconds, wait_until

EXECUTABLE = sys.argv.pop(1) if len(sys.argv) > 1 else "build/torvane-stopwatch"

TIME_TEXT = r"^\d{2}:\d{2}:\d{2}\.\d{3}$"


class HeldKeysAndPausesTest(unittest.TestCase):
    def setUp(self):
        self.stopwatch = Stopwatch(EXECUTABLE)
        self.addCleanup(self.stopwatch.stop)

    def start_and_hold_up(self):
        """Starts the clock, then stops the process with the main window in front."""
        at_rest = self.stopwatch.time_display()
        self.stopwatch.keys("F5")
        wait_until(lambda: self.stopwatch.time_display() != at_rest, what="the clock to run")
        self.stopwatch.keys()  # no keys: the main window in front, with the focus
        self.stopwatch.process.send_signal(signal.SIGSTOP)

    def go_on(self):
        """Continues the process and waits until it has drawn a frame again."""
        held = self.stopwatch.time_display()
        self.stopwatch.process.send_signal(signal.SIGCONT)
        wait_until(lambda: self.stopwatch.time_display() != held, what="the program to go on")

    def laps_on_close(self):
        """The laps of the one block that closing the main window appends."""
        self.stopwatch.close_window()
        self.assertEqual(self.stopwatch.wait_for_exit(), 0)
        lines = self.stopwatch.record_file().decode("gbk").split("\r\n")
        self.assertEqual(len(lines), 14, f"one block of 13 lines: {lines}")
        slots = [line.split("：", 1)[1] for line in lines[2:12]]
        return [text for text in slots if text != "无记录"]

    # Each hold is one press, acted on once the key is released: the laps are as many as
    # the holds, and each lies at least its hold after the one before.
    def test_a_held_space_records_one_lap_after_its_release(self):
        holds = [0.2, 1, 2, 4]
        self.stopwatch.keys("F5")
        for hold in holds:
            self.stopwatch.hold("space", hold)
        laps = self.laps_on_close()
        self.assertEqual(len(laps), len(holds), f"laps: {laps}")
        previous = 0.0
        for hold, lap in zip(holds, laps):
            self.assertRegex(lap, TIME_TEXT)
            self.assertGreater(seconds(lap) - previous, hold - 0.1, f"laps: {laps}")
            previous = seconds(lap)

    # The counter goes on while the process is stopped, as it does through a suspend, so
    # the first tick afterwards spans all of it.
    def test_a_lap_after_the_program_was_stopped_for_seconds_is_well_formed(self):
        at_rest = self.stopwatch.time_display()
        empty_slot = self.stopwatch.screenshot().region(FIRST_SLOT)
        started = time.monotonic()
        self.stopwatch.keys("F5")
        wait_until(lambda: self.stopwatch.time_display() != at_rest, what="the clock to run")
        self.stopwatch.process.send_signal(signal.SIGSTOP)
        stopped = time.monotonic()
        time.sleep(6)  # the time the program is held up
        self.stopwatch.keys("space")
        held_up = time.monotonic() - stopped
        self.stopwatch.process.send_signal(signal.SIGCONT)
        # The press waits in the program's queue; a close taken first would save no lap.
        wait_until(lambda: self.stopwatch.screenshot().region(FIRST_SLOT) != empty_slot,
                   what="the lap in the first slot")
        laps = self.laps_on_close()
        ended = time.monotonic()

        self.assertEqual(len(laps), 1, f"laps: {laps}")
        self.assertRegex(laps[0], TIME_TEXT)
        self.assertGreater(seconds(laps[0]), held_up)
        self.assertLess(seconds(laps[0]), ended - started)

    # Every press made while the program was held up is a command of its own, in the order
    # pressed, at the moment pressed: four Spaces are four laps as far apart as the presses.
    def test_presses_while_the_program_is_held_up_each_count_in_order(self):
        self.start_and_hold_up()
        pressed = []
        for gap in (0.15, 0.3, 0.2, 0.25):
            time.sleep(gap)
            run("xdotool", "key", "--delay", "30", "space")
            pressed.append(time.monotonic())
        self.go_on()
        laps = [seconds(lap) for lap in self.laps_on_close()]

        self.assertEqual(len(laps), 4, f"laps: {laps}")
        for index in range(1, 4):
            # The release's moment as xdotool's return shows it, within its own delays.
            self.assertAlmostEqual(laps[index] - laps[index - 1],
                                   pressed[index] - pressed[index - 1], delta=0.04,
                                   msg=f"laps: {laps}, pressed: {pressed}")

    # F6 then F5, pressed while the program was held up, stop and then continue: the
    # clock runs on afterwards.
    def test_f6_then_f5_while_held_up_ends_running(self):
        self.start_and_hold_up()
        run("xdotool", "key", "--delay", "30", "F6")
        time.sleep(0.08)  # the gap between the two presses
        run("xdotool", "key", "--delay", "30", "F5")
        self.go_on()
        shown = self.stopwatch.time_display()
        wait_until(lambda: self.stopwatch.time_display() != shown, what="the clock to run on")


if __name__ == "__main__":
    unittest.main()
