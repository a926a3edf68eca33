"""The program as a user gets it from `cmake --install`: in a folder the user cannot
write, its records go to a folder of its own in the user's documents."""

import os
import shutil
import sys
import tempfile
import unittest

from stopwatch import RECORD_FILE, Stopwatch, blocks, contents, run, slots, wait_until

EXECUTABLE = sys.argv.pop(1) if len(sys.argv) > 1 else "build/torvane-stopwatch"
BUILD_DIRECTORY = os.path.dirname(os.path.abspath(EXECUTABLE))

# Root writes to a read-only folder anyway: the program runs as an ordinary user then.
ORDINARY_USER = 65534 if os.geteuid() == 0 else None


def hand_over(path):
    if ORDINARY_USER is not None:
        os.chown(path, ORDINARY_USER, ORDINARY_USER)


class InstalledProgramTest(unittest.TestCase):
    def setUp(self):
        self.prefix = tempfile.mkdtemp(prefix="torvane-installed-")
        self.addCleanup(shutil.rmtree, self.prefix, ignore_errors=True)
        run("cmake", "--install", BUILD_DIRECTORY, "--prefix", self.prefix)
        os.chmod(self.prefix, 0o755)
        self.program_directory = os.path.join(self.prefix, "bin")
        os.chmod(self.program_directory, 0o555)
        self.addCleanup(os.chmod, self.program_directory, 0o755)

        self.home = os.path.join(self.prefix, "home")
        self.documents = os.path.join(self.home, "文档")
        os.makedirs(self.documents)
        hand_over(self.home)
        hand_over(self.documents)
        self.stopwatch = Stopwatch(
            os.path.join(self.program_directory, "torvane-stopwatch"), copy=False,
            user=ORDINARY_USER,
            environment={"HOME": self.home, "XDG_DOCUMENTS_DIR": self.documents,
                         "XDG_CONFIG_HOME": os.path.join(self.home, ".config")})
        self.addCleanup(self.stopwatch.stop)

    def documents_file(self):
        return contents(os.path.join(self.documents, "Torvane专业计时器秒表", RECORD_FILE))

    def test_ten_laps_go_to_the_documents_folder(self):
        self.stopwatch.keys("F5", *["space"] * 10)
        wait_until(lambda: self.documents_file() is not None,
                   what="the record file in the documents folder")
        saved = blocks(self.documents_file())
        self.assertEqual(len(saved), 1)
        self.assertEqual(len([text for text in slots(saved[0]) if text != "无记录"]), 10)
        self.assertEqual(os.listdir(self.program_directory), ["torvane-stopwatch"])

        self.stopwatch.close_window()
        self.assertEqual(self.stopwatch.wait_for_exit(), 0)
        self.assertEqual(len(blocks(self.documents_file())), 2)

    def test_the_window_belongs_to_the_desktop_entry(self):
        window_class = run("xprop", "-id", self.stopwatch.window, "WM_CLASS")
        entry = os.path.join(self.prefix, "share", "applications",
                             "com.marrowick.TorvaneStopwatch.desktop")
        with open(entry, encoding="utf-8") as stored:
            wm_class = [line.split("=", 1)[1].strip() for line in stored
                        if line.startswith("StartupWMClass=")]
        self.assertEqual(len(wm_class), 1)
        self.assertIn(f'"{wm_class[0]}"', window_class)


if __name__ == "__main__":
    unittest.main()
