#!/usr/bin/env python3
"""Checks that every shipped language has a finished translation of every text.

Usage: check-translations.py LUPDATE TRANSLATIONS_FOLDER SOURCES_LIST

The committed .ts files are copied to a temporary folder and refreshed there
from the sources by lupdate, as `update_translations` would: a text added to
the code without a translation comes in unfinished and fails the check. Each
translation must be there, finished, not empty, and hold the same %1, %2…
placeholders and the same line ends as its source.
"""

import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

SHIPPED = {"en", "de", "es", "it"}
PLACEHOLDER = re.compile(r"%\d")


def problems_of(ts_path):
    problems = []
    root = ET.parse(ts_path).getroot()
    count = 0
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            count += 1
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{ts_path.name}: {name}: {source[:60]!r}"
            text = translation.text if translation is not None else None
            kind = translation.get("type") if translation is not None else "missing"
            if kind is not None:
                problems.append(f"{where}: {kind}")
            elif not text:
                problems.append(f"{where}: empty")
            elif sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                problems.append(f"{where}: placeholders differ")
            elif source.endswith("\n") != text.endswith("\n"):
                problems.append(f"{where}: line end differs")
    if count == 0:
        problems.append(f"{ts_path.name}: no text at all")
    return problems


def main():
    lupdate, folder, sources_list = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    sources = [line for line in sources_list.read_text().splitlines() if line]
    committed = sorted(folder.glob("talvor4_*.ts"))
    languages = {path.stem.removeprefix("talvor4_") for path in committed}
    problems = [f"no translations for {language}" for language in sorted(SHIPPED - languages)]
    with tempfile.TemporaryDirectory(prefix="talvor4-ts-") as scratch:
        copies = [Path(shutil.copy(path, scratch)) for path in committed]
        result = subprocess.run([lupdate, "-no-obsolete", "-locations", "none", *sources, "-ts", *map(str, copies)],
                                capture_output=True, text=True)
        if result.returncode != 0:
            print(result.stdout, result.stderr)
            return 1
        for copy in copies:
            problems += problems_of(copy)
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"ok: {', '.join(sorted(languages))} translate every text")
    return 0


if __name__ == "__main__":
    sys.exit(main())
