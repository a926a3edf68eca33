"""Keys held down or typed in quick bursts, as a user does: a held Ctrl+S saves one
block, and after bursts of F11 and Esc the shortcuts F11, Ctrl+S and Esc still act."""

import sys
import unittest

from stopwatch import Stopwatch, blocks, run, wait_until

EXECUTABLE = sys.argv.pop(1) if len(sys.argv) > 1 else "build/torvane-stopwatch"

BIG_SCREEN_TITLE = "Torvane计时器秒表-大屏-自动置顶"

# Bursts before the shortcuts are tried again: a burst that once in a few left the
# program without an active window was caught within this many.
BURSTS = 12


class KeyPressesTest(unittest.TestCase):
    def setUp(self):
        self.stopwatch = Stopwatch(EXECUTABLE)
        self.addCleanup(self.stopwatch.stop)
        self.stopwatch.keys("space")  # a lap, so that a save has a table to write

    def saved_blocks(self):
        record_file = self.stopwatch.record_file()
        return len(blocks(record_file)) if record_file else 0

    def open_big_screen(self):
        """F11 to whichever window has the keyboard, and the big screen it opens."""
        run("xdotool", "key", "F11")
        return self.stopwatch.wait_for_window(BIG_SCREEN_TITLE, timeout=5)

    def wait_until_closed(self, window, by):
        wait_until(lambda: not self.stopwatch.window_exists(window),
                   what=f"{by} to close the big screen")

    def test_a_held_ctrl_s_saves_one_block(self):
        self.stopwatch.hold("ctrl+s", 2)
        # The program takes keys in order: once F11 has opened the big screen, every
        # auto-repeat of the held keys before it has been handled.
        self.open_big_screen()
        self.assertEqual(self.saved_blocks(), 1)

    # F11 once more on the big screen just opened, then Esc at once: the second F11 once
    # asked the window manager to activate the big screen, and Qt counted it active
    # whether or not the window manager followed; closing it then left no window of the
    # program active, and the shortcuts act only in an active window.
    def test_after_bursts_of_f11_and_esc_the_shortcuts_still_act(self):
        for _ in range(BURSTS):
            big = self.open_big_screen()
            run("xdotool", "key", "--delay", "0", "F11", "Escape")
            self.wait_until_closed(big, by="the burst's Esc")
        big = self.open_big_screen()
        run("xdotool", "key", "ctrl+s")
        wait_until(lambda: self.saved_blocks() == 1, what="Ctrl+S to save")
        run("xdotool", "key", "Escape")
        self.wait_until_closed(big, by="Esc")


if __name__ == "__main__":
    unittest.main()
