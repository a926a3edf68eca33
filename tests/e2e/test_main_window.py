"""The main window driven with the keyboard and closed in each way a user or the system
closes it, checked by the record file the program writes."""

import signal
import sys
import time
import unittest

from stopwatch import Stopwatch, blocks, slots, wait_until

EXECUTABLE = sys.argv.pop(1) if len(sys.argv) > 1 else "build/torvane-stopwatch"


class MainWindowTest(unittest.TestCase):
    def setUp(self):
        self.stopwatch = Stopwatch(EXECUTABLE)
        self.addCleanup(self.stopwatch.stop)

    def test_f5_starts_the_clock_and_the_display_follows_it(self):
        at_rest = self.stopwatch.time_display()
        self.stopwatch.keys("F5")
        first = self.stopwatch.time_display()
        self.assertNotEqual(first, at_rest)
        wait_until(lambda: self.stopwatch.time_display() != first,
                   what="the display to move on")

    def test_ten_laps_append_one_block_and_the_eleventh_starts_over(self):
        self.stopwatch.keys("F5", *["space"] * 10)
        wait_until(lambda: self.stopwatch.record_file() is not None, what="the record file")
        saved = blocks(self.stopwatch.record_file())
        self.assertEqual(len(saved), 1)
        self.assertRegex(saved[0][0], r"^日期：\d{4}年\d{2}月\d{2}日$")
        self.assertRegex(saved[0][1], r"^时间：\d{2}:\d{2}:\d{2}$")
        times = slots(saved[0])
        self.assertEqual(times, sorted(times))
        for text in times:
            self.assertRegex(text, r"^\d{2}:\d{2}:\d{2}\.\d{3}$")

        self.stopwatch.keys("space")
        time.sleep(0.3)  # time for a save that must not come
        self.assertEqual(len(blocks(self.stopwatch.record_file())), 1)

    # Reset is not offered while the clock runs: the Delete is dropped, and the stop keeps
    # the time measured.
    def test_delete_while_running_is_dropped_and_the_stop_keeps_the_time(self):
        at_rest = self.stopwatch.time_display()
        self.stopwatch.keys("F5", "Delete")
        wait_until(lambda: self.stopwatch.time_display() != at_rest, what="the clock to run")
        time.sleep(0.3)  # a measured time the reset would have wiped
        self.stopwatch.keys("F6", "space")
        self.stopwatch.close_window()
        self.assertEqual(self.stopwatch.wait_for_exit(), 0)
        lap = slots(blocks(self.stopwatch.record_file())[0])[0]
        self.assertRegex(lap, r"^00:00:\d{2}\.\d{3}$")
        self.assertGreaterEqual(float(lap[len("00:00:"):]), 0.3)

    def test_closing_with_three_laps_appends_one_block(self):
        self.stopwatch.keys("space", "space", "space")
        self.stopwatch.close_window()
        self.assertEqual(self.stopwatch.wait_for_exit(), 0)
        saved = blocks(self.stopwatch.record_file())
        self.assertEqual(len(saved), 1)
        self.assertEqual(slots(saved[0]), ["00:00:00.000"] * 3 + ["无记录"] * 7)

    def test_sigterm_with_laps_appends_one_block(self):
        self.stopwatch.keys("F5", "space", "space")
        self.stopwatch.process.send_signal(signal.SIGTERM)
        self.assertEqual(self.stopwatch.wait_for_exit(), 0)
        saved = blocks(self.stopwatch.record_file())
        self.assertEqual(len(saved), 1)
        self.assertEqual(slots(saved[0])[2:], ["无记录"] * 8)

    def test_closing_with_an_empty_table_writes_nothing(self):
        self.stopwatch.close_window()
        self.assertEqual(self.stopwatch.wait_for_exit(), 0)
        self.assertIsNone(self.stopwatch.record_file())


if __name__ == "__main__":
    unittest.main()
