#!/usr/bin/env python3
"""Checks that the game's folders depend one way: a source includes headers from
its own folder and the folders below it, never from a folder above.
Usage: check-layers.py <source folder>"""

import re
import sys
from graphlib import CycleError, TopologicalSorter
from pathlib import Path

# Each folder and the folders it may include from.
BELOW = {
    "rules": set(),
    "platform": set(),
    "savegame": set(),
    "stats": {"savegame"},
    "engine": {"rules"},
    "network": {"rules"},
    "sound": {"rules"},
    "pawns": {"rules", "platform"},
    "window": {"pawns", "engine", "rules", "platform", "savegame", "stats", "network"},
    "startup": {"window", "pawns", "engine", "rules", "platform", "sound", "savegame", "stats", "network"},
}
NOT_LAYERS = {"tests", "bench", "tools", "build", "docs", "assets", "packaging"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^/"]+)/', re.MULTILINE)


def main():
    root = Path(sys.argv[1])
    problems = []
    try:
        TopologicalSorter(BELOW).prepare()
    except CycleError as cycle:
        problems.append(f"the table of layers has a cycle: {cycle.args[1]}")

    folders = [f for f in root.iterdir() if f.is_dir() and f.name not in NOT_LAYERS
               and not f.name.startswith((".", "build"))]
    sources = [p for f in folders for p in f.rglob("*") if p.suffix in (".h", ".cpp") and p.is_file()]
    for source in sources:
        folder = source.relative_to(root).parts[0]
        if folder not in BELOW:
            problems.append(f"{folder}/ is not placed among the layers")
            continue
        for used in INCLUDE.findall(source.read_text(errors="replace")):
            if used != folder and used in BELOW and used not in BELOW[folder]:
                problems.append(f"{source.relative_to(root)} includes from {used}/, above {folder}/")

    for problem in sorted(set(problems)):
        print(problem)
    if problems:
        return 1
    print(f"ok: {len(sources)} files, folders depend one way")
    return 0


if __name__ == "__main__":
    sys.exit(main())
