"""The program read and worked through its accessibility tree, as a screen reader does:
the running time, the lap slots, the links, the clear label and the big screen.

Run with Debian's /usr/bin/python3 under dbus-run-session (see accessibility.py)."""

import os
import re
import stat
import sys
import tempfile
import unittest

import pyatspi
from gi.repository import GLib

import accessibility as a11y
from stopwatch import MAIN_TITLE, Stopwatch, blocks, slots, wait_until

EXECUTABLE = sys.argv.pop(1) if len(sys.argv) > 1 else "build/torvane-stopwatch"

BIG_SCREEN_TITLE = "Torvane计时器秒表-大屏-自动置顶"
SOFTWARE_DOWNLOAD_PAGE = "https://www.marrowick.com/download/"
CUSTOMER_SERVICE_PAGE = "https://www.marrowick.com/service/chat/"
LINKS = [
    ("如需定时提醒类功能，请点击下载", SOFTWARE_DOWNLOAD_PAGE),
    ("Torvane关机小助手", SOFTWARE_DOWNLOAD_PAGE),
    ("问题反馈", CUSTOMER_SERVICE_PAGE),
    ("Marrowick信息技术有限公司", SOFTWARE_DOWNLOAD_PAGE),
]
A_LAP = re.compile(r"^1：00:00:\d{2}\.\d{3}$")

bus = None


def setUpModule():
    global bus
    bus = a11y.AccessibilityBus()


def tearDownModule():
    bus.stop()


class RunningProgram(unittest.TestCase):
    """The program running with its tree on the accessibility bus."""

    def setUp(self):
        # Qt opens web pages with xdg-open when it finds one: this one notes the address.
        self.bin = tempfile.mkdtemp(prefix="torvane-browser-")
        self.opened = os.path.join(self.bin, "opened")
        browser = os.path.join(self.bin, "xdg-open")
        with open(browser, "w") as script:
            script.write(f'#!/bin/sh\necho "$1" >> "{self.opened}"\n')
        os.chmod(browser, stat.S_IRWXU)
        path = self.bin + os.pathsep + os.environ.get("PATH", "")
        self.stopwatch = Stopwatch(EXECUTABLE, environment=dict(a11y.ENVIRONMENT, PATH=path))
        self.addCleanup(self.stopwatch.stop)
        self.app = a11y.application()
        self.main = a11y.window(self.app, MAIN_TITLE)

    def read_time(self, window):
        return a11y.time_display(window).name

    def wait_for_a_later_time(self, window, than):
        return wait_until(lambda: self.read_time(window) > than and self.read_time(window),
                          what=f"a time later than {than}")

    def opened_pages(self):
        if not os.path.exists(self.opened):
            return []
        with open(self.opened) as notes:
            return notes.read().split()


class ReadingTest(RunningProgram):
    """The time, the slots, the links and the clear label, read and pressed."""

    def test_the_running_time_is_read_when_asked_and_never_announced(self):
        self.assertEqual(self.read_time(self.main), "00:00:00.000")
        changes = a11y.NameChanges()
        self.addCleanup(changes.close)
        # A lap at rest: its announcement shows that the listener is heard.
        self.stopwatch.keys("space")
        changes.wait_for("1：00:00:00.000")
        del changes.names[:]

        self.stopwatch.keys("F5")
        first = self.wait_for_a_later_time(self.main, "00:00:00.000")
        self.wait_for_a_later_time(self.main, first)
        self.stopwatch.keys("space")
        lap = wait_until(lambda: a11y.slot(self.main, 2).name != "2：无记录" and
                         a11y.slot(self.main, 2).name, what="the second lap")
        self.assertRegex(lap, r"^2：00:00:\d{2}\.\d{3}$")
        # Announcements arrive in order: every frame before the lap would be here.
        announced = changes.wait_for(lap)
        self.assertEqual([name for name in announced if a11y.TIME_TEXT.match(name)], [])

    def test_a_lap_is_read_with_its_slot_number_and_clear_empties_the_slots(self):
        self.stopwatch.keys("F5", "space", "space")
        wait_until(lambda: A_LAP.match(a11y.slot(self.main, 1).name), what="the lap")
        self.assertRegex(a11y.slot(self.main, 2).name, r"^2：00:00:")
        self.assertEqual(a11y.slot(self.main, 10).name, "10：无记录")

        self.stopwatch.keys("ctrl+s")
        wait_until(lambda: a11y.find_all(self.main, pyatspi.ROLE_LABEL, "已保存"),
                   what="the save notice")

        clear = a11y.find(self.main, pyatspi.ROLE_PUSH_BUTTON, "点击清空记录")
        a11y.press(clear)
        wait_until(lambda: a11y.slot(self.main, 1).name == "1：无记录",
                   what="the slots to empty")
        self.assertEqual([a11y.slot(self.main, number).name for number in range(1, 11)],
                         [f"{number}：无记录" for number in range(1, 11)])

    def test_each_link_opens_its_page_when_pressed(self):
        for position, (name, page) in enumerate(LINKS, start=1):
            with self.subTest(link=name):
                link = a11y.find(self.main, pyatspi.ROLE_LINK, name)
                a11y.press(link)
                wait_until(lambda: len(self.opened_pages()) == position,
                           what=f"the browser for {name}")
                self.assertEqual(self.opened_pages()[-1], page)

    def test_the_big_screen_is_read_and_closed_through_its_time(self):
        self.stopwatch.keys("F5", "space", "F11")
        big = a11y.window(self.app, BIG_SCREEN_TITLE)
        first = self.wait_for_a_later_time(big, "00:00:00.000")
        self.wait_for_a_later_time(big, first)
        self.assertRegex(a11y.slot(big, 1).name, A_LAP)
        self.assertEqual(a11y.slot(big, 10).name, "10：无记录")

        a11y.press(a11y.time_display(big))
        wait_until(lambda: all(node.name != BIG_SCREEN_TITLE
                               for node in a11y.children(self.app)),
                   what="the big screen to close")
        self.wait_for_a_later_time(self.main, self.read_time(self.main))


class ButtonsTest(RunningProgram):
    """The program's own drawn buttons and its frame's glyphs, pressed by name."""

    def button(self, window, name):
        return a11y.find(window, pyatspi.ROLE_PUSH_BUTTON, name)

    def saved_blocks(self):
        record = self.stopwatch.record_file()
        return blocks(record) if record else []

    def test_the_stopwatch_is_worked_through_its_buttons(self):
        a11y.press(self.button(self.main, "开始计时"))
        running = self.wait_for_a_later_time(self.main, "00:00:00.000")
        a11y.press(self.button(self.main, "计次(单次)"))
        wait_until(lambda: A_LAP.match(a11y.slot(self.main, 1).name), what="the lap")

        a11y.press(self.button(self.main, "停止计时"))
        stopped = wait_until(lambda: a11y.find_all(self.main, pyatspi.ROLE_PUSH_BUTTON, "继续")
                             and self.read_time(self.main), what="the continue button")
        self.assertGreater(stopped, running)
        a11y.press(self.button(self.main, "重置清零"))
        wait_until(lambda: self.read_time(self.main) == "00:00:00.000", what="the reset")
        self.assertEqual(a11y.find_all(self.main, pyatspi.ROLE_PUSH_BUTTON, "停止计时"), [])

        a11y.press(self.button(self.main, "保存数据"))
        saved = wait_until(self.saved_blocks, what="the saved block")
        self.assertEqual(len(saved), 1)
        self.assertRegex(slots(saved[0])[0], r"^00:00:\d{2}\.\d{3}$")
        self.assertEqual(slots(saved[0])[1:], ["无记录"] * 9)

    def test_the_big_screen_button_opens_the_big_screen(self):
        a11y.press(self.button(self.main, "切换大屏"))
        big = a11y.window(self.app, BIG_SCREEN_TITLE)
        self.assertEqual(a11y.slot(big, 1).name, "1：无记录")
        a11y.press(a11y.time_display(big))
        wait_until(lambda: all(node.name != BIG_SCREEN_TITLE
                               for node in a11y.children(self.app)),
                   what="the big screen to close")

    def test_the_close_glyph_saves_once_and_ends_the_program(self):
        self.stopwatch.keys("F5", "space", "space")
        wait_until(lambda: a11y.slot(self.main, 2).name != "2：无记录", what="two laps")
        self.assertEqual(a11y.find(self.main, pyatspi.ROLE_LABEL, MAIN_TITLE).name, MAIN_TITLE)
        for name in ("最小化", "关闭"):
            self.assertIn(a11y.PRESS, a11y.action_names(self.button(self.main, name)))
        # The save runs beside the window: the program answers the press, or has ended
        # before it could.
        try:
            a11y.press(self.button(self.main, "关闭"))
        except GLib.GError as error:
            self.assertIn("disconnected", str(error))
        self.assertEqual(self.stopwatch.wait_for_exit(), 0)
        saved = self.saved_blocks()
        self.assertEqual(len(saved), 1)
        self.assertEqual(slots(saved[0])[2:], ["无记录"] * 8)


if __name__ == "__main__":
    unittest.main()
