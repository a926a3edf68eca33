#!/usr/bin/env python3
"""Checks the arrows between the program's source files.

A unit is a header with its source file. No two units may depend on each other, even
through others (a loop of includes is also the only way one file can call another's
code). A unit may include units of its own layer, and of the layers that ALLOWED lists
for its layer; any other include between layers is named.
"""
import re
import sys
from pathlib import Path

# Which layers each layer may include, besides itself. The arrows in
# docs/architecture.md draw the same table (test_source_dependencies.py compares them).
ALLOWED = {
    "app": {"controls", "records", "stopwatch", "platform/windowing", "platform/system"},
    "controls": {"platform/windowing", "platform/system"},
    "records": {"stopwatch", "platform/system"},
    "stopwatch": {"platform/system"},
    "platform/windowing": {"platform/system"},
    "platform/system": set(),
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer(unit):
    """The layer a unit is in: the layer folder its path starts with."""
    return next(name for name in ALLOWED if unit.startswith(name + "/"))


def units(root):
    """The program's units by name (path without suffix), with the units they include."""
    graph = {}
    for folder in ALLOWED:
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


def forbidden(graph):
    """Every include from one layer to another that the table does not allow."""
    return [f"{unit} -> {other} (not allowed: {layer(unit)} -> {layer(other)})"
            for unit in sorted(graph) for other in sorted(graph[unit])
            if other in graph and layer(other) != layer(unit)
            and layer(other) not in ALLOWED[layer(unit)]]


def main():
    root = Path(sys.argv[1])
    graph = units(root)
    problems = [" -> ".join(loop) for loop in loops(graph)] + forbidden(graph)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
