"""The program with something amiss at its record file: a named pipe, another copy's
lock, a file-size limit. It answers throughout, a termination signal ends it at once
with a failing status, and the file keeps what it held."""

import fcntl
import os
import resource
import signal
import stat
import sys
import time
import unittest

from stopwatch import RECORD_FILE, Stopwatch, blocks, slots, wait_until

EXECUTABLE = sys.argv.pop(1) if len(sys.argv) > 1 else "build/torvane-stopwatch"

# Ending on a signal takes one turn of the event loop, nothing near this long.
PROMPT_END = 1.0

EARLIER = b"x" * 8190 + b"\r\n"


def named_pipe(directory):
    os.mkfifo(os.path.join(directory, RECORD_FILE))


def earlier_records(directory):
    with open(os.path.join(directory, RECORD_FILE), "wb") as record:
        record.write(EARLIER)


def file_size_limit_below_the_records():
    resource.setrlimit(resource.RLIMIT_FSIZE,
                       (len(EARLIER) // 2, resource.getrlimit(resource.RLIMIT_FSIZE)[1]))


def is_named_pipe(path):
    return stat.S_ISFIFO(os.lstat(path).st_mode)


class RecordFileTest(unittest.TestCase):
    def start(self, **options):
        self.stopwatch = Stopwatch(EXECUTABLE, **options)
        self.addCleanup(self.stopwatch.stop)
        return self.stopwatch

    def assert_ends_on_sigterm(self):
        self.stopwatch.process.send_signal(signal.SIGTERM)
        self.assertNotEqual(self.stopwatch.wait_for_exit(timeout=PROMPT_END), 0)

    def test_a_named_pipe_is_refused_and_closing_asks_until_a_signal_ends_it(self):
        stopwatch = self.start(prepare=named_pipe)
        stopwatch.keys("space")
        stopwatch.close_window()
        # The save failed at once, and the window asks whether to end without it.
        stopwatch.wait_for_message_box()
        self.assert_ends_on_sigterm()
        self.assertTrue(is_named_pipe(stopwatch.record_file_path()))

    def test_a_signal_after_a_refused_save_names_the_reason_and_ends(self):
        stopwatch = self.start(prepare=named_pipe)
        stopwatch.keys("F5", *["space"] * 10)
        stopwatch.wait_for_message_box()
        self.assert_ends_on_sigterm()
        self.assertIn("该位置不是普通文件", stopwatch.output())
        self.assertTrue(is_named_pipe(stopwatch.record_file_path()))

    def test_a_save_waiting_for_another_copys_lock_ends_on_a_signal(self):
        stopwatch = self.start(prepare=earlier_records)
        with open(stopwatch.record_file_path(), "r+b") as held:
            fcntl.lockf(held, fcntl.LOCK_EX)
            stopwatch.keys("space")
            stopwatch.close_window()
            time.sleep(0.5)  # well within the save's wait for the lock
            self.assertIsNone(stopwatch.process.poll())
            self.assert_ends_on_sigterm()
        self.assertEqual(stopwatch.record_file(), EARLIER)

    def test_a_lock_held_for_long_fails_the_save_and_the_window_answers_again(self):
        stopwatch = self.start(prepare=earlier_records)
        with open(stopwatch.record_file_path(), "r+b") as held:
            fcntl.lockf(held, fcntl.LOCK_EX)
            stopwatch.keys("F5", *["space"] * 10)
            stopwatch.wait_for_message_box()
            self.assertIsNone(stopwatch.process.poll())
            self.assertEqual(stopwatch.record_file(), EARLIER)
        # Once the lock is free, the save on the way out goes through.
        stopwatch.process.send_signal(signal.SIGTERM)
        self.assertEqual(stopwatch.wait_for_exit(), 0)
        self.assertEqual(len(blocks(stopwatch.record_file()[len(EARLIER):])), 1)

    def test_ten_laps_whose_save_failed_outlive_the_next_lap(self):
        stopwatch = self.start(prepare=earlier_records)
        with open(stopwatch.record_file_path(), "r+b") as held:
            fcntl.lockf(held, fcntl.LOCK_EX)
            stopwatch.keys("F5", *["space"] * 10)
            box = stopwatch.wait_for_message_box()
            stopwatch.keys("Escape", window=box)  # the box's "取消"
            wait_until(lambda: not stopwatch.window_exists(box), what="the box to close")
            stopwatch.keys("space")  # the eleventh lap starts the table over
        # The lock is free: the close writes the waiting block, then the table.
        stopwatch.process.send_signal(signal.SIGTERM)
        self.assertEqual(stopwatch.wait_for_exit(), 0)
        saved = blocks(stopwatch.record_file()[len(EARLIER):])
        self.assertEqual(len(saved), 2)
        self.assertNotIn("无记录", slots(saved[0]))
        self.assertEqual(slots(saved[1])[1:], ["无记录"] * 9)
        self.assertGreater(slots(saved[1])[0], slots(saved[0])[9])

    def test_a_file_size_limit_fails_the_save_and_the_program_runs_on(self):
        stopwatch = self.start(prepare=earlier_records,
                               preexec_fn=file_size_limit_below_the_records)
        stopwatch.keys("F5", *["space"] * 10)
        # The save's failure is shown, and the program is still there to show it.
        stopwatch.wait_for_message_box()
        self.assertIsNone(stopwatch.process.poll())
        self.assertEqual(stopwatch.record_file(), EARLIER)


if __name__ == "__main__":
    unittest.main()
