"""The big-screen window, opened from the main window on a 1280 x 1024 display."""

import sys
import unittest

from stopwatch import Screenshot, Stopwatch, wait_until

EXECUTABLE = sys.argv.pop(1) if len(sys.argv) > 1 else "build/torvane-stopwatch"

BIG_SCREEN_TITLE = "Torvane计时器秒表-大屏-自动置顶"
BIG_SCREEN_BUTTON = (684, 56)  # in the main window

# In the maximised big screen: 19200 x 15360 twips.
BIG_TIME = (0, 319, 1280, 704)
FIRST_RECORD = (379, 783, 548, 800)
HELP_LABEL = (919, 815, 1100, 832)
TOPMOST_BUTTON = (1243, 12)
RECORDS_BUTTON = (1235, 1007)
HIDE_HELP_BUTTON = (1219, 815)


class BigScreenTest(unittest.TestCase):
    def setUp(self):
        self.stopwatch = Stopwatch(EXECUTABLE)
        self.addCleanup(self.stopwatch.stop)
        self.big = self.open_big_screen()

    def open_big_screen(self):
        self.stopwatch.click(self.stopwatch.window, *BIG_SCREEN_BUTTON)
        return self.stopwatch.wait_for_window(BIG_SCREEN_TITLE)

    def big_region(self, area):
        return Screenshot(self.big).region(area)

    def test_opens_maximised_and_follows_the_running_clock(self):
        shot = Screenshot(self.big)
        self.assertEqual((shot.width, shot.height), (1280, 1024))
        at_rest = self.big_region(BIG_TIME)
        self.stopwatch.keys("F5")
        wait_until(lambda: self.big_region(BIG_TIME) != at_rest, what="the big time to move")

    def test_a_lap_taken_with_the_big_screen_in_front_shows_in_its_records(self):
        empty = self.big_region(FIRST_RECORD)
        self.stopwatch.keys("F5", "space", window=self.big)
        wait_until(lambda: self.big_region(FIRST_RECORD) != empty,
                   what="the lap in the big screen's records")

    def test_a_click_on_the_time_closes_it_and_the_clock_runs_on(self):
        self.stopwatch.keys("F5", window=self.big)
        self.stopwatch.click(self.big, 640, 511)
        wait_until(lambda: not self.stopwatch.window_exists(self.big),
                   what="the big screen to close")
        first = self.stopwatch.time_display()
        wait_until(lambda: self.stopwatch.time_display() != first, what="the clock to run on")

    def test_topmost_lasts_until_it_closes_and_a_new_one_opens_as_at_first(self):
        records_at_first = self.big_region(FIRST_RECORD)
        self.assertNotIn("_NET_WM_STATE_ABOVE", self.stopwatch.window_states(self.big))
        self.stopwatch.click(self.big, *TOPMOST_BUTTON)
        wait_until(
            lambda: "_NET_WM_STATE_ABOVE" in self.stopwatch.window_states(self.big),
            what="stay-on-top")

        self.stopwatch.click(self.big, *RECORDS_BUTTON)
        self.stopwatch.click(self.big, 640, 511)
        wait_until(lambda: not self.stopwatch.window_exists(self.big),
                   what="the big screen to close")
        self.big = self.open_big_screen()
        self.assertNotIn("_NET_WM_STATE_ABOVE", self.stopwatch.window_states(self.big))
        self.assertEqual(self.big_region(FIRST_RECORD), records_at_first)

    def test_the_records_button_hides_and_shows_the_records(self):
        shown = self.big_region(FIRST_RECORD)
        self.stopwatch.click(self.big, *RECORDS_BUTTON)
        wait_until(lambda: self.big_region(FIRST_RECORD) != shown, what="the records to hide")
        self.stopwatch.click(self.big, *RECORDS_BUTTON)
        wait_until(lambda: self.big_region(FIRST_RECORD) == shown,
                   what="the records to show again")

    def test_hiding_the_help_lasts_until_the_window_is_opened_again(self):
        shown = self.big_region(HELP_LABEL)
        self.stopwatch.click(self.big, *HIDE_HELP_BUTTON)
        wait_until(lambda: self.big_region(HELP_LABEL) != shown, what="the help to hide")
        self.stopwatch.click(self.big, 640, 511)
        wait_until(lambda: not self.stopwatch.window_exists(self.big),
                   what="the big screen to close")
        self.big = self.open_big_screen()
        self.assertEqual(self.big_region(HELP_LABEL), shown)


if __name__ == "__main__":
    unittest.main()
