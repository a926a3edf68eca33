"""A save that cannot go through, with another program holding a lock on the record file
at the tenth lap: the clock and its keys go on while the save waits and while the notice
of its failure is up, and no lap is lost."""

import fcntl
import os
import signal
import sys
import time
import unittest

from stopwatch import RECORD_FILE, Stopwatch, blocks, run, seconds, slots, wait_until

EXECUTABLE = sys.argv.pop(1) if len(sys.argv) > 1 else "build/torvane-stopwatch"

BIG_SCREEN_TITLE = "Torvane计时器秒表-大屏-自动置顶"
TOPMOST_BUTTON = (1243, 12)  # in the maximised big screen on a 1280 x 1024 display
FILE_DIALOG_TITLE = "把记录保存到其他文件"


def stacking():
    """The program's windows from the bottom to the top, as the window manager stacks them."""
    listed = run("xprop", "-root", "_NET_CLIENT_LIST_STACKING").split("#")[-1]
    return [str(int(window, 16)) for window in listed.replace(",", " ").split()]


class SaveFailureNoticeTest(unittest.TestCase):
    def setUp(self):
        self.stopwatch = Stopwatch(EXECUTABLE,
                                   prepare=lambda directory: open(
                                       os.path.join(directory, RECORD_FILE), "wb").close())
        self.addCleanup(self.stopwatch.stop)
        self.held = open(self.stopwatch.record_file_path(), "r+b")
        self.addCleanup(self.held.close)
        fcntl.lockf(self.held, fcntl.LOCK_EX)

    def ten_laps(self):
        self.started = time.monotonic()  # no later than F5
        self.stopwatch.keys("F5", *["space"] * 10)

    def saved_after_the_lock(self):
        """Frees the lock and ends the program the way a signal does: what it saved."""
        fcntl.lockf(self.held, fcntl.LOCK_UN)
        self.stopwatch.process.send_signal(signal.SIGTERM)
        self.assertEqual(self.stopwatch.wait_for_exit(), 0)
        return blocks(self.stopwatch.record_file())

    # The save waits some 3 s for the lock: the time goes on showing meanwhile, and F6
    # pressed while the notice is up stops the clock then, not when the notice goes.
    def test_the_clock_and_f6_go_on_while_the_save_waits_and_fails(self):
        self.ten_laps()
        shown = self.stopwatch.time_display()
        wait_until(lambda: self.stopwatch.time_display() != shown,
                   what="the time to move while the save waits", timeout=2)
        notice = self.stopwatch.wait_for_message_box()
        self.stopwatch.keys("F6")
        stopped_by = time.monotonic() - self.started
        time.sleep(2)  # the notice stays up a while after the stop
        self.stopwatch.keys("Escape", window=notice)  # its "取消"
        wait_until(lambda: not self.stopwatch.window_exists(notice), what="the notice to go")
        self.stopwatch.keys("space")  # the eleventh lap: the stopped time, in a new table
        saved = self.saved_after_the_lock()
        self.assertEqual(len(saved), 2)
        self.assertNotIn("无记录", slots(saved[0]))
        stopped_at = seconds(slots(saved[1])[0])
        self.assertLess(stopped_at, stopped_by + 1)
        self.assertEqual(slots(saved[1])[1:], ["无记录"] * 9)

    # Space and Delete typed into the file dialog are the dialog's: no lap, no reset.
    def test_space_and_delete_in_the_file_dialog_are_the_dialogs(self):
        self.ten_laps()
        notice = self.stopwatch.wait_for_message_box()
        self.stopwatch.keys("F6")
        self.stopwatch.keys("Return", window=notice)  # its default: another file
        dialog = self.stopwatch.wait_for_window(FILE_DIALOG_TITLE)
        self.stopwatch.keys("a", "space", "b", "space", "c", "End", "Delete", "BackSpace",
                            "Home", "Delete", window=dialog)
        self.stopwatch.keys("Escape", window=dialog)
        wait_until(lambda: not self.stopwatch.window_exists(dialog), what="the dialog to go")
        self.stopwatch.keys("space")
        saved = self.saved_after_the_lock()
        self.assertEqual(len(saved), 2)
        self.assertGreater(seconds(slots(saved[1])[0]), 0)
        self.assertEqual(slots(saved[1])[1:], ["无记录"] * 9)

    # The big screen kept on top does not hide the notice, which leaves the keyboard
    # where it was: F6 on the big screen still stops the clock.
    def test_the_notice_shows_above_the_big_screen_kept_on_top(self):
        self.stopwatch.keys("F11")
        big = self.stopwatch.wait_for_window(BIG_SCREEN_TITLE)
        self.stopwatch.click(big, *TOPMOST_BUTTON)
        wait_until(lambda: "_NET_WM_STATE_ABOVE" in self.stopwatch.window_states(big),
                   what="stay-on-top")
        started = time.monotonic()  # no later than F5
        self.stopwatch.keys("F5", *["space"] * 10, window=big)
        notice = self.stopwatch.wait_for_message_box()
        wait_until(lambda: stacking().index(notice) > stacking().index(big),
                   what="the notice above the big screen")
        self.assertEqual(run("xdotool", "getwindowfocus").strip(), big)
        run("xdotool", "key", "F6")
        stopped_by = time.monotonic() - started
        time.sleep(1)
        run("xdotool", "key", "space")
        saved = self.saved_after_the_lock()
        self.assertEqual(len(saved), 2)
        self.assertLess(seconds(slots(saved[1])[0]), stopped_by + 1)


if __name__ == "__main__":
    unittest.main()
