#!/usr/bin/env python3
"""The arrow check on small trees: it must see a loop and an include that its table does
not allow; and its table must be the one that docs/architecture.md draws."""
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from source_dependencies import ALLOWED  # noqa: E402

CHECK = Path(__file__).with_name("source_dependencies.py")
ARCHITECTURE = Path(__file__).parents[2] / "docs" / "architecture.md"


def check(files):
    with tempfile.TemporaryDirectory() as root:
        for layer in ALLOWED:
            (Path(root) / layer).mkdir(parents=True)
        for name, text in files.items():
            (Path(root) / name).write_text(text, encoding="utf-8")
        run = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return run.returncode, run.stdout


def drawn_arrows():
    """The layers each layer reaches by the arrows of the architecture's layer drawing,
    lines such as "app -> records -> stopwatch"."""
    text = ARCHITECTURE.read_text(encoding="utf-8")
    drawing = text.split("## Layers", 1)[1].split("```", 2)[1]
    reach = {}
    for line in drawing.splitlines():
        chain = [name.strip() for name in line.split("->")]
        if len(chain) < 2 or not all(re.fullmatch(r"[a-z/]+", name) for name in chain):
            continue
        for upper, lower in zip(chain, chain[1:]):
            reach.setdefault(upper, set()).add(lower)
            reach.setdefault(lower, set())
    changed = True
    while changed:
        changed = False
        for layer, lower in reach.items():
            wider = lower.union(*(reach[name] for name in lower))
            changed |= wider != lower
            reach[layer] = wider
    return reach


class SourceDependenciesTest(unittest.TestCase):
    def test_allowed_arrows_pass(self):
        self.assertEqual(check({
            "app/Window.cpp": '#include "Window.h"\n#include "controls/Button.h"\n',
            "app/Window.h": '#include "records/Journal.h"\n',
            "records/Journal.h": '#include "stopwatch/Clock.h"\n',
            "stopwatch/Clock.h": '#include "platform/system/Counter.h"\n',
            "controls/Button.h": '#include "platform/windowing/Drag.h"\n',
            "platform/windowing/Drag.h": '#include "platform/system/Counter.h"\n',
            "platform/system/Counter.h": "",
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

    def test_arrows_that_the_table_does_not_allow_are_named(self):
        cases = [
            ("stopwatch/Stopwatch.cpp", "records/Journal.h", "stopwatch -> records"),
            ("controls/Button.cpp", "stopwatch/Clock.h", "controls -> stopwatch"),
            ("controls/Button.cpp", "records/Journal.h", "controls -> records"),
            ("records/Journal.cpp", "platform/windowing/Drag.h", "records -> platform/windowing"),
            ("stopwatch/Clock.cpp", "platform/windowing/Drag.h",
             "stopwatch -> platform/windowing"),
            ("platform/system/Counter.cpp", "app/Window.h", "platform/system -> app"),
            ("platform/system/Counter.cpp", "platform/windowing/Drag.h",
             "platform/system -> platform/windowing"),
        ]
        for source, header, arrow in cases:
            with self.subTest(arrow):
                code, out = check({source: f'#include "{header}"\n', header: ""})
                self.assertEqual(code, 1)
                self.assertIn(f"(not allowed: {arrow})", out)

    def test_the_table_is_the_drawing_in_the_architecture(self):
        self.assertEqual(drawn_arrows(), ALLOWED)


if __name__ == "__main__":
    unittest.main()
