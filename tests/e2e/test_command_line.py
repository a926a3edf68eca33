"""The command line: help, the version and mistakes answered on the terminal without a
display, and --record-file choosing where the records go."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

from stopwatch import RECORD_FILE, Stopwatch, blocks, slots

EXECUTABLE = sys.argv.pop(1) if len(sys.argv) > 1 else "build/torvane-stopwatch"


def answer(*arguments):
    """The program's status, output and errors, with no display to open a window on."""
    environment = {name: value for name, value in os.environ.items() if name != "DISPLAY"}
    finished = subprocess.run([EXECUTABLE, *arguments], env=environment, capture_output=True,
                              text=True, timeout=30)
    return finished.returncode, finished.stdout, finished.stderr


class TerminalTest(unittest.TestCase):
    def test_help_tells_the_shortcuts_and_where_the_records_go(self):
        status, output, _ = answer("--help")
        self.assertEqual(status, 0)
        for expected in ("F5", "F6", "Space", "Delete", "--record-file", "--version"):
            self.assertIn(expected, output)
        status, output, _ = answer("--record-file", "/tmp/圈.txt", "--help")
        self.assertEqual(status, 0)
        self.assertIn("/tmp/圈.txt", output)

    def test_version(self):
        status, output, _ = answer("--version")
        self.assertEqual(status, 0)
        self.assertRegex(output, r"^Torvane专业计时器秒表 \d+\.\d+\.\d+\n$")

    def test_a_mistake_is_named_and_ends_with_status_2(self):
        for arguments, named in ((["--bogus"], "bogus"), (["--record-file"], "record-file"),
                                 (["laps.txt"], "laps.txt"),
                                 (["--record-file", "/tmp"], "“/tmp”是一个文件夹"),
                                 (["--record-file", "/tmp/" + "a" * 256], "过长")):
            with self.subTest(arguments=arguments):
                status, output, errors = answer(*arguments)
                self.assertEqual(status, 2)
                self.assertEqual(output, "")
                self.assertIn(named, errors)


class RecordFileOptionTest(unittest.TestCase):
    def start(self, record_file):
        stopwatch = Stopwatch(EXECUTABLE, arguments=["--record-file", record_file])
        self.addCleanup(stopwatch.stop)
        return stopwatch

    def test_the_records_go_to_the_chosen_file(self):
        chosen = os.path.join(self.start_directory(), "圈.txt")
        stopwatch = self.start(chosen)
        stopwatch.keys("space", "space")
        stopwatch.close_window()
        self.assertEqual(stopwatch.wait_for_exit(), 0)
        with open(chosen, "rb") as stored:
            self.assertEqual(slots(blocks(stored.read())[0])[:3],
                             ["00:00:00.000", "00:00:00.000", "无记录"])
        self.assertIsNone(stopwatch.record_file())

    def test_a_signal_that_cannot_save_ends_with_a_failure_and_writes_nothing(self):
        folder = self.start_directory()
        chosen = os.path.join(folder, "missing", RECORD_FILE)
        stopwatch = self.start(chosen)
        stopwatch.keys("space")
        stopwatch.process.send_signal(signal.SIGTERM)
        self.assertNotEqual(stopwatch.wait_for_exit(), 0)
        self.assertEqual(os.listdir(folder), [])
        self.assertIn(chosen, stopwatch.output())

    def start_directory(self):
        folder = tempfile.mkdtemp(prefix="torvane-chosen-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        return folder


if __name__ == "__main__":
    unittest.main()
