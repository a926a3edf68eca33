"""The laps window: every lap of the run in groups, a note typed with spaces, the copy read
back from the clipboard and the CSV export read back as a spreadsheet program would; a note
that no export holds kept on close; and thousands of quick laps with the window open."""

import csv
import glob
import os
import subprocess
import sys
import time
import unittest

from stopwatch import MAIN_TITLE, Stopwatch, blocks, run, slots, wait_until

EXECUTABLE = sys.argv.pop(1) if len(sys.argv) > 1 else "build/torvane-stopwatch"

LAPS_TITLE = "计次详情"
EXPORT_TITLE = "导出计次"
HEADERS = ["组", "计次", "累计时间", "单圈", "差值", "标记", "备注"]


def clipboard():
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                          text=True, check=True).stdout


class LapsWindowTest(unittest.TestCase):
    def setUp(self):
        self.stopwatch = Stopwatch(EXECUTABLE)
        self.addCleanup(self.stopwatch.stop)

    def test_23_laps_across_two_resets_copy_and_export_whole(self):
        reset_and_start = ("F6", "Delete", "F5")
        self.stopwatch.keys("F5", *["space"] * 8, *reset_and_start, *["space"] * 8,
                            *reset_and_start, *["space"] * 7)
        self.stopwatch.keys("ctrl+l")
        laps = self.stopwatch.wait_for_window(LAPS_TITLE)

        # A note on the first lap, typed with spaces: text, not laps.
        self.stopwatch.keys("Home", "F2", window=laps)
        run("xdotool", "type", "--delay", "30", "bib 12 a")
        self.stopwatch.keys("Return", window=laps)

        self.stopwatch.keys("ctrl+a", "ctrl+c", window=laps)
        rows = wait_until(lambda: [line.split("\t") for line in clipboard().splitlines()]
                          if clipboard().count("\n") == 24 else None,
                          what="24 lines of laps on the clipboard")
        self.assertEqual(rows[0], HEADERS)
        self.assertEqual([row[0] for row in rows[1:]], ["1"] * 8 + ["2"] * 8 + ["3"] * 7)
        self.assertEqual([row[1] for row in rows[1:9]], [str(n) for n in range(1, 9)])
        self.assertEqual(rows[1][6], "bib 12 a")
        for row in rows[1:]:
            self.assertRegex(row[3], r"^\d{2}:\d{2}:\d{2}\.\d{3}$")

        exported = os.path.join(self.stopwatch.directory, "laps.csv")
        self.stopwatch.keys("ctrl+e", window=laps)
        dialog = self.stopwatch.wait_for_window(EXPORT_TITLE)
        self.stopwatch.keys("ctrl+a", window=dialog)
        run("xdotool", "type", "--delay", "20", exported)
        self.stopwatch.keys("Return", window=dialog)
        wait_until(lambda: os.path.exists(exported), what="the exported file")
        with open(exported, encoding="utf-8-sig", newline="") as file:
            sheet = list(csv.reader(file))
        self.assertEqual(sheet[0], HEADERS + ["日期时间"])
        self.assertEqual([row[:-1] for row in sheet[1:]], rows[1:])
        for row in sheet[1:]:
            self.assertRegex(row[-1], r"^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}$")

    # The record file has no place for notes: a close writes the laps with a note that no
    # export holds beside it, in a file of its own, and says where once.
    def test_a_note_not_exported_is_kept_beside_the_record_file_on_close(self):
        self.stopwatch.keys("F5", *["space"] * 3, "ctrl+l")
        laps = self.stopwatch.wait_for_window(LAPS_TITLE)
        self.stopwatch.keys("Home", "F2", window=laps)
        run("xdotool", "type", "--delay", "30", "bib 7")
        self.stopwatch.keys("Return", window=laps)

        self.stopwatch.close_window()
        # The laps window's title holds the program's too.
        message = self.stopwatch.wait_for_window(MAIN_TITLE, besides=(self.stopwatch.window, laps))
        self.stopwatch.keys("Return", window=message)
        self.assertEqual(self.stopwatch.wait_for_exit(), 0)

        [notes] = glob.glob(os.path.join(self.stopwatch.directory, "计次_*.csv"))
        self.assertRegex(os.path.basename(notes), r"^计次_\d{8}_\d{6}_\d{3}\.csv$")
        with open(notes, encoding="utf-8-sig", newline="") as file:
            sheet = list(csv.reader(file))
        self.assertEqual([row[6] for row in sheet[1:]], ["bib 7", "", ""])
        [block] = blocks(self.stopwatch.record_file())
        self.assertEqual([row[2] for row in sheet[1:]], slots(block)[:3])

    # With thousands of laps in the open window a lap costs what it costs with a few, and
    # however the program keeps up, every press is a lap, in order: 5,000 quick presses fill
    # 500 tables, each saved as it fills.
    def test_5000_quick_presses_with_the_window_open_are_5000_laps_in_order(self):
        self.stopwatch.keys("F5", "ctrl+l")
        laps = self.stopwatch.wait_for_window(LAPS_TITLE)
        self.stopwatch.keys(window=laps)  # no keys: the laps window with the keyboard
        run("xdotool", "key", "--delay", "4", "--repeat", "5000", "--repeat-delay", "2",
            "space")
        saved = lambda: (self.stopwatch.record_file() or b"").count(b"\r\n") // 13
        wait_until(lambda: saved() >= 500, timeout=180,
                   what=lambda: f"500 saved tables (saved: {saved()})")
        times = [lap for block in blocks(self.stopwatch.record_file()) for lap in slots(block)]
        self.assertEqual(len(times), 5000)
        self.assertEqual(times, sorted(times))


if __name__ == "__main__":
    unittest.main()
