"""What a user's system receives: the files that `cmake --install` puts under a prefix, and
the Debian package that CPack builds from the same rules.

Usage: test_packaging.py BUILD_DIR PROJECT_VERSION CMAKE CPACK
"""

import re
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

BUILD_DIR, PROJECT_VERSION, CMAKE, CPACK = sys.argv[1:5]
del sys.argv[1:5]

APP_ID = "com.marrowick.TorvaneStopwatch"
PROGRAM = "bin/torvane-stopwatch"
DESKTOP_ENTRY = f"share/applications/{APP_ID}.desktop"
METAINFO = f"share/metainfo/{APP_ID}.metainfo.xml"
PNG_ICONS = {
    f"share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png": size
    for size in (16, 24, 32, 48, 64, 128, 256)
}
SVG_ICON = f"share/icons/hicolor/scalable/apps/{APP_ID}.svg"
EXPECTED_FILES = {PROGRAM, DESKTOP_ENTRY, METAINFO, SVG_ICON, *PNG_ICONS}


def run(*command):
    """Runs a command and returns what it printed; a failure shows its whole output."""
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        raise AssertionError(
            f"{' '.join(command)} exited with {result.returncode}:\n{result.stdout}{result.stderr}"
        )
    return result.stdout


def png_size(path):
    """Width and height from a PNG's header chunk, which always comes first."""
    header = path.read_bytes()[:24]
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        raise AssertionError(f"{path} is not a PNG image")
    return struct.unpack(">II", header[16:24])


def desktop_entry_keys(path):
    lines = path.read_text(encoding="utf-8").splitlines()
    return dict(line.split("=", 1) for line in lines if "=" in line)


def has_symbol_table(program):
    return ".symtab" in run("readelf", "--section-headers", "--wide", str(program))


class InstalledFilesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temporary = tempfile.TemporaryDirectory(prefix="torvane-install-")
        cls.prefix = Path(cls.temporary.name)
        run(CMAKE, "--install", BUILD_DIR, "--prefix", str(cls.prefix))

    @classmethod
    def tearDownClass(cls):
        cls.temporary.cleanup()

    def test_installs_exactly_the_program_its_entry_metainfo_and_icons(self):
        installed = {
            str(path.relative_to(self.prefix)) for path in self.prefix.rglob("*") if path.is_file()
        }
        self.assertEqual(installed, EXPECTED_FILES)
        self.assertTrue(
            (self.prefix / PROGRAM).stat().st_mode & 0o111, "the program is not executable"
        )

    def test_each_png_icon_has_the_size_of_its_folder(self):
        for path, size in PNG_ICONS.items():
            with self.subTest(path=path):
                self.assertEqual(png_size(self.prefix / path), (size, size))
        svg = ElementTree.parse(self.prefix / SVG_ICON).getroot()
        self.assertEqual(svg.tag, "{http://www.w3.org/2000/svg}svg")

    def test_desktop_entry_is_valid_and_starts_the_installed_program(self):
        path = self.prefix / DESKTOP_ENTRY
        problems = run("desktop-file-validate", str(path))
        self.assertEqual(problems, "")
        keys = desktop_entry_keys(path)
        self.assertEqual(keys["Exec"], Path(PROGRAM).name)
        self.assertEqual(keys["Icon"], APP_ID)
        self.assertEqual(keys["Name[zh_CN]"], "Torvane专业计时器秒表")

    def test_metainfo_is_valid_and_announces_this_version(self):
        path = self.prefix / METAINFO
        # --strict fails on warnings too, not only on errors.
        run("appstreamcli", "validate", "--no-net", "--strict", str(path))
        component = ElementTree.parse(path).getroot()
        self.assertEqual(
            [release.get("version") for release in component.iter("release")], [PROJECT_VERSION]
        )
        self.assertEqual(component.findtext("launchable"), Path(DESKTOP_ENTRY).name)
        self.assertEqual(component.findtext("provides/binary"), Path(PROGRAM).name)


class DebianPackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temporary = tempfile.TemporaryDirectory(prefix="torvane-deb-")
        directory = Path(cls.temporary.name)
        config = str(Path(BUILD_DIR) / "CPackConfig.cmake")
        run(CPACK, "-G", "DEB", "--config", config, "-B", str(directory))
        packages = list(directory.glob("*.deb"))
        if len(packages) != 1:
            raise AssertionError(f"CPack made {packages}, not one Debian package")
        cls.package = packages[0]

    @classmethod
    def tearDownClass(cls):
        cls.temporary.cleanup()

    def field(self, name):
        return run("dpkg-deb", "--field", str(self.package), name).strip()

    def test_is_named_and_versioned_for_apt(self):
        self.assertEqual(self.field("Package"), "torvane-stopwatch")
        self.assertEqual(self.field("Version"), PROJECT_VERSION)
        architecture = run("dpkg", "--print-architecture").strip()
        self.assertEqual(
            self.package.name, f"torvane-stopwatch_{PROJECT_VERSION}_{architecture}.deb"
        )

    def test_holds_the_installed_files_under_usr_readable_by_everyone(self):
        files = {}
        for line in run("dpkg-deb", "--contents", str(self.package)).splitlines():
            mode, owner, _size, _date, _time, path = line.split(maxsplit=5)
            if not mode.startswith("d"):
                files[path.removeprefix("./")] = (mode, owner)
            else:
                self.assertEqual(mode, "drwxr-xr-x", path)
        self.assertEqual(set(files), {f"usr/{path}" for path in EXPECTED_FILES})
        for path, (mode, owner) in files.items():
            with self.subTest(path=path):
                self.assertEqual(owner, "root/root")
                expected = "-rwxr-xr-x" if path == f"usr/{PROGRAM}" else "-rw-r--r--"
                self.assertEqual(mode, expected)

    def test_program_is_stripped(self):
        unpacked = Path(self.temporary.name) / "unpacked"
        run("dpkg-deb", "--extract", str(self.package), str(unpacked))
        self.assertFalse(has_symbol_table(unpacked / "usr" / PROGRAM))

    def test_depends_on_qt_widgets_and_its_wayland_platform_the_cjk_fonts_and_translations(self):
        names = {
            re.split(r"[\s(]", alternative.strip())[0]
            for dependency in self.field("Depends").split(",")
            for alternative in dependency.split("|")
        }
        self.assertTrue({"fonts-noto-cjk", "qt6-translations-l10n", "qt6-wayland"} <= names, names)
        # The library package gained a "t64" suffix with Debian's 64-bit time_t change.
        self.assertTrue(
            any(re.fullmatch(r"libqt6widgets6(t64)?", name) for name in names), names
        )


if __name__ == "__main__":
    unittest.main(verbosity=2)
