#!/usr/bin/env python3
"""Checks the arrows between the program's source files.

A unit is a header with its source file. No two units may depend on each other, even
through others (a loop of includes, which is also the only way one file can call
another's code), and no folder may depend on a folder of a higher layer: app on
controls, controls on platform, never back.
"""
import re
import sys
from pathlib import Path

LAYERS = ["app", "controls", "platform"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def units(root):
    """The program's units by name (path without suffix), with the units they include."""
    graph = {}
    for folder in LAYERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            unit = path.relative_to(root).with_suffix("").as_posix()
            needed = graph.setdefault(unit, set())
            for name in INCLUDE.findall(path.read_text(encoding="utf-8")):
                target = (path.parent / name) if (path.parent / name).exists() else root / name
                if target.exists() and target.suffix == ".h":
                    other = target.resolve().relative_to(root.resolve()).with_suffix("").as_posix()
                    if other != unit:
                        needed.add(other)
    return graph


def layer(unit):
    return LAYERS.index(unit.split("/")[0])


def loops(graph):
    """Every unit on a loop, found by depth-first search, one path per loop."""
    found, state = [], {}

    def visit(unit, path):
        state[unit] = "open"
        for other in sorted(graph.get(unit, ())):
            if state.get(other) == "open":
                found.append(path[path.index(other):] + [other])
            elif other not in state:
                visit(other, path + [other])
        state[unit] = "done"

    for unit in sorted(graph):
        if unit not in state:
            visit(unit, [unit])
    return found


def main():
    root = Path(sys.argv[1])
    graph = units(root)
    problems = [" -> ".join(loop) for loop in loops(graph)]
    problems += [f"{unit} -> {other} (upward)" for unit in sorted(graph)
                 for other in sorted(graph[unit]) if layer(other) < layer(unit)]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
