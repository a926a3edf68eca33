"""A run that ends without saving, by kill -9 or a crash, loses no lap: the next start
recovers the laps from the run's journal into the record file that run used, once, and
says so."""

import csv
import glob
import os
import random
import shutil
import sys
import tempfile
import time
import unittest

from stopwatch import Stopwatch, blocks, contents, run, slots, wait_until

EXECUTABLE = sys.argv.pop(1) if len(sys.argv) > 1 else "build/torvane-stopwatch"
JOURNAL_FOLDER = "TorvaneStopwatch"
# Makes a process end right after a save's append has reached the disk, before its journal
# notes the save: the library ends it once the record file's flush has succeeded.
END_AFTER_SAVE_FLUSH = os.environ.get("E2E_END_AFTER_SAVE_FLUSH",
                                      "build/tests/support/libend_after_save_flush.so")
END_BEFORE_SAVE_NOTED = {"LD_PRELOAD": os.path.abspath(END_AFTER_SAVE_FLUSH)}
END_BEFORE_SAVE_NOTED_STATUS = 70
NO_RECORD = "无记录"
LAPS_TITLE = "计次详情"


def laps_of(block):
    return [text for text in slots(block) if text != NO_RECORD]


class CrashJournalTest(unittest.TestCase):
    def setUp(self):
        self.state = tempfile.mkdtemp(prefix="torvane-state-")
        self.addCleanup(shutil.rmtree, self.state, ignore_errors=True)

    def start(self, arguments=(), environment=None, message=True):
        program = Stopwatch(EXECUTABLE, arguments=arguments, message=message,
                            environment=dict(environment or {}, XDG_STATE_HOME=self.state))
        self.addCleanup(program.stop)
        return program

    def journals(self):
        folder = os.path.join(self.state, JOURNAL_FOLDER)
        return [os.path.join(folder, name) for name in os.listdir(folder)]

    def noted(self, entry):
        """How many entries of a kind the running copies' journals hold."""
        noted = 0
        for path in self.journals():
            with open(path, "rb") as journal:
                noted += journal.read().count(entry)
        return noted

    def noted_laps(self):
        return self.noted(b" lap\t")

    @staticmethod
    def kill(program):
        program.process.kill()
        program.process.wait(timeout=10)

    # The tenth lap saves a full table; the eleventh starts a new one, which only the
    # journal holds when the program is killed.
    def test_laps_after_the_last_save_are_recovered_after_kill_9(self):
        first = self.start()
        first.keys("F5", *["space"] * 12)
        wait_until(lambda: self.noted_laps() == 12, what="twelve laps in the journal")
        wait_until(lambda: first.record_file(), what="the tenth lap's save")
        self.kill(first)

        second = self.start()
        self.assertTrue(second.message_shown)
        self.assertIn("2条计次记录已恢复", second.output())
        self.assertIn(first.record_file_path(), second.output())
        full, recovered = blocks(first.record_file())
        self.assertEqual(len(laps_of(full)), 10)
        self.assertEqual(len(laps_of(recovered)), 2)
        self.assertEqual(slots(recovered)[2:], [NO_RECORD] * 8)
        self.assertLess(laps_of(full)[-1], laps_of(recovered)[0])
        self.assertEqual(len(self.journals()), 1)  # the second copy's own

    # The record file has no place for a lap's note: the next start writes the run's laps
    # with their notes beside it, as the laps window exports them.
    def test_the_notes_of_a_killed_run_are_written_beside_its_record_file(self):
        first = self.start()
        first.keys("F5", *["space"] * 3, "ctrl+l")
        laps = first.wait_for_window(LAPS_TITLE)
        first.keys("Home", "F2", window=laps)
        run("xdotool", "type", "--delay", "30", "bib 7, 张")
        first.keys("Return", window=laps)
        wait_until(lambda: self.noted(b" note\t"), what="the note in the journal")
        self.kill(first)

        second = self.start()
        self.assertIn("3条计次记录已恢复", second.output())
        self.assertEqual([len(laps_of(block)) for block in blocks(first.record_file())], [3])
        [notes] = glob.glob(os.path.join(os.path.dirname(first.record_file_path()), "计次_*.csv"))
        self.assertIn(notes, second.output())
        with open(notes, encoding="utf-8-sig", newline="") as file:
            sheet = list(csv.reader(file))
        self.assertEqual([row[1] for row in sheet[1:]], ["1", "2", "3"])
        self.assertEqual([row[6] for row in sheet[1:]], ["bib 7, 张", "", ""])
        self.assertEqual([row[2] for row in sheet[1:]], laps_of(blocks(first.record_file())[0]))

    # The save reached the record file but the journal never heard so: the block is
    # found at the file's end and not written again.
    def test_a_save_that_ended_before_the_journal_noted_it_is_not_written_twice(self):
        first = self.start(environment=END_BEFORE_SAVE_NOTED)
        first.keys("F5", *["space"] * 10)
        self.assertEqual(first.wait_for_exit(), END_BEFORE_SAVE_NOTED_STATUS)
        (saved,) = blocks(first.record_file())

        second = self.start()
        self.assertFalse(second.message_shown)
        self.assertEqual(blocks(first.record_file()), [saved])
        self.assertEqual(len(self.journals()), 1)

    # The start that recovers a killed run is itself ended right after its append reached
    # the disk, before its journal could note it: the start after it finds the block in
    # the file, where the journal said it was going, and does not write it again.
    def test_a_recovery_ended_right_after_its_append_is_not_written_twice(self):
        first = self.start()
        first.keys("F5", *["space"] * 3)
        wait_until(lambda: self.noted_laps() == 3, what="three laps in the journal")
        self.kill(first)

        recovering = Stopwatch(EXECUTABLE, environment=dict(END_BEFORE_SAVE_NOTED,
                                                            XDG_STATE_HOME=self.state),
                               wait_for_window=False)
        self.addCleanup(recovering.stop)
        self.assertEqual(recovering.wait_for_exit(), END_BEFORE_SAVE_NOTED_STATUS)
        (recovered,) = blocks(first.record_file())
        self.assertEqual(len(laps_of(recovered)), 3)

        third = self.start()
        self.assertFalse(third.message_shown)
        self.assertEqual(blocks(first.record_file()), [recovered])
        self.assertEqual(len(self.journals()), 1)  # the third copy's own

    def test_a_running_copys_journal_is_left_alone(self):
        first = self.start()
        first.keys("F5", "space", "space")
        wait_until(lambda: self.noted_laps() == 2, what="two laps in the journal")
        second = self.start()
        self.assertFalse(second.message_shown)
        self.assertIsNone(first.record_file())
        self.assertEqual(len(self.journals()), 2)

        self.kill(first)
        third = self.start()
        self.assertTrue(third.message_shown)
        self.assertIn("2条计次记录已恢复", third.output())
        (recovered,) = blocks(first.record_file())
        self.assertEqual(len(laps_of(recovered)), 2)

    def test_an_unwritable_state_folder_leaves_the_program_working(self):
        in_the_way = os.path.join(self.state, "a file")
        open(in_the_way, "wb").close()
        program = Stopwatch(EXECUTABLE, message=True,
                            environment={"XDG_STATE_HOME": os.path.join(in_the_way, "state")})
        self.addCleanup(program.stop)
        self.assertTrue(program.message_shown)
        self.assertIn("未保存的计次记录将无法恢复", program.output())
        program.keys("F5", "space", "space", "space", "ctrl+s")
        wait_until(lambda: program.record_file(), what="the save")
        (block,) = blocks(program.record_file())
        self.assertEqual(len(laps_of(block)), 3)

    # Kills at random moments, while laps are taken and while the tenth or twentieth lap's
    # save is written: every run's laps reach its record file, in whole blocks, once.
    def test_kill_9_at_random_moments_loses_no_lap_and_doubles_none(self):
        seed = int(os.environ.get("TORVANE_TEST_SEED", time.time()))
        print(f"seed {seed}", file=sys.stderr)
        rng = random.Random(seed)
        runs = []
        program = None
        for kill in range(31):
            record_file = os.path.join(self.state, f"记录{kill}.txt")
            program = self.start(arguments=["--record-file", record_file])
            if runs:
                self.check_run(*runs[-1], seed)
            if kill == 30:
                break
            presses = rng.choice([rng.randint(1, 22), 10, 11, 20])
            program.keys("F5", *["space"] * (presses - 1))
            program.keys("space")
            time.sleep(rng.uniform(0, 0.08))
            self.kill(program)
            runs.append((record_file, presses))

    def check_run(self, record_file, presses, seed):
        stored = contents(record_file)
        saved = blocks(stored) if stored else []
        laps = [lap for block in saved for lap in laps_of(block)]
        context = f"seed {seed}, {presses} presses: {saved}"
        # The last press may have come too late for the killed program to see it.
        self.assertIn(len(laps), (presses - 1, presses), context)
        self.assertEqual(laps, sorted(set(laps)), context)
        for block in saved[:-1]:
            self.assertEqual(len(laps_of(block)), 10, context)


if __name__ == "__main__":
    unittest.main(verbosity=2)
