"""The program's windows under a dark desktop theme, qt6ct's "darker" colour scheme with
its own style choice, as a desktop without KDE or GNOME sets Qt's look: the main window
and the big screen show pixel for pixel what they show where the desktop sets nothing,
while the laps window, a plain Qt window, follows the theme."""

import os
import sys
import tempfile
import time
import unittest

from stopwatch import Screenshot, Stopwatch, is_red, run, wait_until

EXECUTABLE = sys.argv.pop(1) if len(sys.argv) > 1 else "build/torvane-stopwatch"

BIG_SCREEN_TITLE = "Torvane计时器秒表-大屏-自动置顶"
LAPS_TITLE = "计次详情"
DARKER_SCHEME = "/usr/share/qt6ct/colors/darker.conf"


def qt6ct_environment(config_home):
    """What makes Qt take its palette and style from qt6ct's settings in config_home."""
    os.makedirs(os.path.join(config_home, "qt6ct"))
    with open(os.path.join(config_home, "qt6ct", "qt6ct.conf"), "w", encoding="utf-8") as conf:
        conf.write("[Appearance]\n"
                   f"color_scheme_path={DARKER_SCHEME}\n"
                   "custom_palette=true\n"
                   "style=Windows\n")
    return {"QT_QPA_PLATFORMTHEME": "qt6ct", "XDG_CONFIG_HOME": config_home}


def drawn(window):
    """A window's pixels once it has drawn itself: two shots a moment apart agree."""
    def settled():
        first = Screenshot(window)
        time.sleep(0.2)
        second = Screenshot(window)
        return second if first.pixels == second.pixels and any(second.pixels) else None
    return wait_until(settled, what="the window to draw itself")


def lightness(shot):
    """The mean of all channels of all pixels, 0 to 255."""
    return sum(shot.pixels) / len(shot.pixels)


class DesktopThemeTest(unittest.TestCase):
    def windows_under(self, environment):
        """The pixels of the main window, the big screen and the laps window, the pointer
        off all of them."""
        stopwatch = Stopwatch(EXECUTABLE, environment=environment)
        self.addCleanup(stopwatch.stop)
        run("xdotool", "mousemove", "0", "0")
        main = Screenshot(stopwatch.window)
        stopwatch.keys("ctrl+l")
        laps = drawn(stopwatch.wait_for_window(LAPS_TITLE))
        stopwatch.keys("F11")
        big_screen = stopwatch.wait_for_window(BIG_SCREEN_TITLE)
        big = wait_until(lambda: (shot := Screenshot(big_screen)).count(
            0, 0, shot.width, shot.height, is_red) and shot, what="the big screen's time")
        stopwatch.stop()
        return main, big, laps

    def test_the_stopwatch_windows_keep_their_look_under_qt6ct_darker(self):
        self.assertTrue(os.path.exists(DARKER_SCHEME), "qt6ct is installed")
        plain = self.windows_under({"QT_QPA_PLATFORMTHEME": ""})
        with tempfile.TemporaryDirectory() as config_home:
            dark = self.windows_under(qt6ct_environment(config_home))

        self.assertLess(lightness(dark[2]), lightness(plain[2]) - 60,
                        "the theme reached the laps window")
        for name, shown, designed in zip(("main", "big screen"), dark, plain):
            self.assertEqual((shown.width, shown.height), (designed.width, designed.height), name)
            self.assertTrue(shown.pixels == designed.pixels, f"the {name} window's pixels")


if __name__ == "__main__":
    unittest.main()
