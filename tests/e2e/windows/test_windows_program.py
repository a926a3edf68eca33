"""The Windows build, packed, on Wine on the X display the test runs on: the portable zip
unpacked into a folder of its own, and the installer run silently. Input goes through
xdotool's XTEST events, as a user's would; the record file is read as the user would
find it, beside the program.

Usage: test_windows_program.py PACKAGE_FOLDER (holding the zip and the installer)."""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from stopwatch import (MAIN_TITLE, RECORD_FILE, Stopwatch, blocks, contents, run,  # noqa: E402
                       slots, wait_until)

PACKAGES = sys.argv.pop(1)
BIG_SCREEN_TITLE = "Torvane计时器秒表-大屏-自动置顶"
# The close glyph of the main window's own title bar, in the window's pixels.
CLOSE_GLYPH = (703, 18)
LAP = re.compile(r"\d\d:\d\d:\d\d\.\d\d\d")


def window_size(window):
    values = dict(line.split("=") for line in
                  run("xdotool", "getwindowgeometry", "--shell", window).split())
    return int(values["WIDTH"]), int(values["HEIGHT"])


def wine_path(windows_path):
    return run("winepath", "--unix", windows_path).strip()


class WindowsProgram(Stopwatch):
    """The program under Wine, started from its own folder as Explorer would; driven and
    read as the Linux program is."""

    def __init__(self, executable):  # pylint: disable=super-init-not-called
        self.executable = executable
        self.directory = os.path.dirname(executable)
        # Not beside the program: the uninstall test reads what is left there.
        self.log = tempfile.NamedTemporaryFile(prefix="torvane-wine-", suffix=".log")
        started = time.monotonic()
        with open(self.log.name, "wb") as log:
            self.process = subprocess.Popen(["wine", executable], cwd=self.directory,
                                            stdout=log, stderr=subprocess.STDOUT)
        # Wine starts its own processes around the program's first.
        self.window = self.wait_for_window(MAIN_TITLE, timeout=60)
        self.seconds_to_window = time.monotonic() - started

    def output(self):
        with open(self.log.name, "rb") as log:
            return log.read().decode("utf-8", errors="replace")

    def wait_for_blocks(self, count):
        wait_until(lambda: self.record_file() is not None and
                   len(blocks(self.record_file())) == count, what=f"{count} blocks")
        return blocks(self.record_file())


class WindowsProgramTest(unittest.TestCase):
    def start(self, executable):
        program = WindowsProgram(executable)
        self.addCleanup(program.stop)
        print(f"{os.path.basename(executable)}: window after "
              f"{program.seconds_to_window * 1000:.0f} ms", file=sys.stderr)
        return program

    def assert_block_of(self, block, laps):
        """One record block as the Linux build writes it, apart from the date and times."""
        self.assertRegex(block[0], r"^日期：\d{4}年\d\d月\d\d日$")
        self.assertRegex(block[1], r"^时间：\d\d:\d\d:\d\d$")
        self.assertEqual([line.split("：", 1)[0] for line in block[2:12]],
                         [str(number) for number in range(1, 11)])
        recorded = slots(block)
        self.assertTrue(all(LAP.fullmatch(text) for text in recorded[:laps]), recorded)
        self.assertEqual(recorded[:laps], sorted(recorded[:laps]))
        self.assertEqual(recorded[laps:], ["无记录"] * (10 - laps))
        self.assertEqual(block[12], "")

    def unpacked(self):
        """The portable zip, unpacked where a user might: a folder with a Chinese name
        and a space in it."""
        archive = glob.glob(os.path.join(PACKAGES, "*.zip"))[0]
        folder = tempfile.mkdtemp(prefix="便携 计时器-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        with zipfile.ZipFile(archive) as packed:
            packed.extractall(folder)
        (top,) = os.listdir(folder)
        return os.path.join(folder, top, "torvane-stopwatch.exe")

    def test_the_portable_copy_saves_ten_laps_and_again_on_the_close_glyph(self):
        program = self.start(self.unpacked())
        program.keys("F5")
        program.keys(*["space"] * 10)
        (full,) = program.wait_for_blocks(1)
        self.assert_block_of(full, 10)
        # The file is the block in GBK with CR LF line ends, as Python's own GBK codec
        # writes it: the same bytes as the Linux build's for the same date and times.
        self.assertEqual(program.record_file(),
                         "".join(line + "\r\n" for line in full).encode("gbk"))

        program.keys("space", "space")
        program.click(program.window, *CLOSE_GLYPH)
        self.assertEqual(program.process.wait(timeout=20), 0)
        first, last = blocks(program.record_file())
        self.assertEqual(first, full)
        self.assert_block_of(last, 2)

    def answer(self, *arguments):
        """The exit status and what the program wrote. Into files, not pipes: Wine's own
        processes, started with the first program, would hold pipes open."""
        with tempfile.TemporaryFile() as output, tempfile.TemporaryFile() as errors:
            status = subprocess.run(["wine", self.unpacked(), *arguments], stdout=output,
                                    stderr=errors, timeout=60).returncode
            output.seek(0)
            errors.seek(0)
            return (status, output.read().decode(errors="replace"),
                    errors.read().decode(errors="replace"))

    def test_the_command_line_is_answered_on_the_terminal(self):
        status, output, _ = self.answer("--version")
        self.assertEqual(status, 0)
        self.assertIn("1.0.0", output)
        status, _, errors = self.answer("--no-such-option")
        self.assertEqual(status, 2)
        self.assertIn("no-such-option", errors)

    def test_the_big_screen_opens_maximised_over_the_whole_screen(self):
        program = self.start(self.unpacked())
        program.keys("F11")
        # Wine leaves a tool window to itself, not to the window manager.
        big = wait_until(lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", BIG_SCREEN_TITLE],
            capture_output=True, text=True).stdout.split(), what="the big screen")[0]
        screen = run("xwininfo", "-root")
        size = tuple(int(re.search(rf"{name}: +(\d+)", screen).group(1))
                     for name in ("Width", "Height"))
        wait_until(lambda: window_size(big) == size, what=f"the size {size}")

    def test_the_end_of_the_windows_session_saves_the_laps(self):
        program = self.start(self.unpacked())
        program.keys("F5", "space", "space", "space")
        run("wine", "wineboot", "--end-session")
        program.process.wait(timeout=30)
        (block,) = blocks(program.record_file())
        self.assert_block_of(block, 3)

    def test_the_installer_installs_silently_and_the_installed_program_runs(self):
        programs = wine_path(run("wine", "cmd", "/c", "echo %LOCALAPPDATA%").strip())
        folder = os.path.join(programs, "Programs", "TorvaneStopwatch")
        shutil.rmtree(folder, ignore_errors=True)  # records of an earlier run in this Wine
        installer = glob.glob(os.path.join(PACKAGES, "*.exe"))[0]
        subprocess.run(["wine", installer, "/S"], check=True, timeout=120)
        executable = os.path.join(folder, "torvane-stopwatch.exe")
        self.assertTrue(os.path.isfile(executable))
        menu = wine_path(run("wine", "cmd", "/c", "echo %APPDATA%").strip())
        shortcut = os.path.join(menu, "Microsoft", "Windows", "Start Menu", "Programs",
                                MAIN_TITLE, f"{MAIN_TITLE}.lnk")
        self.assertTrue(os.path.isfile(shortcut), shortcut)

        program = self.start(executable)
        program.keys("F5", "space")
        program.click(program.window, *CLOSE_GLYPH)
        self.assertEqual(program.process.wait(timeout=20), 0)
        (block,) = blocks(program.record_file())
        self.assert_block_of(block, 1)

        # The uninstaller takes away what it installed and leaves the records. It goes on
        # from a copy of itself after the first process returns.
        subprocess.run(["wine", os.path.join(folder, "Uninstall.exe"), "/S"], check=True,
                       timeout=120)
        wait_until(lambda: os.listdir(folder) == [RECORD_FILE] and not os.path.exists(shortcut),
                   what="the uninstall")
        self.assertEqual(blocks(contents(os.path.join(folder, RECORD_FILE))), [block])


if __name__ == "__main__":
    unittest.main(verbosity=2)
