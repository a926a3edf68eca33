#!/usr/bin/env python3
"""The arrow check on small trees: it must see a loop and an upward include."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).with_name("source_dependencies.py")


def check(files):
    with tempfile.TemporaryDirectory() as root:
        for layer in ("app", "controls", "platform"):
            (Path(root) / layer).mkdir()
        for name, text in files.items():
            (Path(root) / name).write_text(text, encoding="utf-8")
        run = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return run.returncode, run.stdout


class SourceDependenciesTest(unittest.TestCase):
    def test_arrows_that_point_down_pass(self):
        self.assertEqual(check({
            "app/Window.cpp": '#include "Window.h"\n#include "controls/Button.h"\n',
            "app/Window.h": "",
            "controls/Button.h": '#include "platform/Timer.h"\n',
            "platform/Timer.h": "",
        }), (0, ""))

    def test_a_loop_through_a_source_file_is_named(self):
        code, out = check({
            "controls/Skin.h": "",
            "controls/Skin.cpp": '#include "Skin.h"\n#include "Behaviour.h"\n',
            "controls/Behaviour.h": "",
            "controls/Behaviour.cpp": '#include "controls/Skin.h"\n',
        })
        self.assertEqual(code, 1)
        self.assertIn("controls/Behaviour -> controls/Skin -> controls/Behaviour", out)

    def test_an_upward_include_is_named(self):
        code, out = check({
            "app/Window.h": "",
            "platform/Timer.cpp": '#include "app/Window.h"\n',
        })
        self.assertEqual(code, 1)
        self.assertIn("platform/Timer -> app/Window (upward)", out)


if __name__ == "__main__":
    unittest.main()
