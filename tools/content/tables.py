#!/usr/bin/env python3
"""Builds the holder of every table from its hand-written and generated rows: tables.py OUTPUT_FOLDER.

A holder is its sources one after the other, each behind a "#source" line, so that a fault in a row
can be reported with the file and the line that it was written in.
"""
import importlib
import re
import sys
from collections import defaultdict
from pathlib import Path

from text_files import TEXT_FOLDER, read_texts
from translations import OFFERED_LANGUAGES, has_words

COMPOSED_LANGUAGES = ["English", *OFFERED_LANGUAGES]

SOURCE_FOLDER = Path("assets/tables")
GENERATOR_FOLDER = Path("tools/content/tables")
TABLE_LIST = Path("src/tables/GameTables.h")


class Tables:
    """What a generator's `generate(tables)` is given."""

    def __init__(self, written):
        self.added = defaultdict(list)
        self.texts = {}  # By id, each its words by language.
        self.words = written  # The hand-written texts by id, each its words by language.

    def add(self, table, **cells):
        """Adds a row. A cell is a number, a bool, a text or a list; None takes the default."""
        self.added[table].append(cells)

    def compose(self, text_id, pattern, *part_ids):
        """Adds a text made of hand-written ones, as "{0} 3" is of a land's name, and gives its id.

        The pattern is one for every language, or a dict of one by language where the order of the parts or
        the words around them differ. A language without a pattern, or with a part not yet written in it, is
        left out, and the content check reports it.
        """
        if not isinstance(pattern, dict) and has_words(pattern):
            sys.exit(f"text {text_id}: the pattern {pattern!r} has words, so it needs one for each language")
        patterns = pattern if isinstance(pattern, dict) else dict.fromkeys(COMPOSED_LANGUAGES, pattern)
        words = {}
        for language, shape in patterns.items():
            parts = [self.words[part_id].get(language) for part_id in part_ids]
            if None not in parts:
                words[language] = shape.format(*parts)
        self.texts[text_id] = words
        return text_id

    def written(self, table):
        """The hand-written rows of a table, each as its filled cells' texts by column name."""
        rows = []
        for path in sorted(SOURCE_FOLDER.rglob(f"{table}.tsv")):
            lines = path.read_text(encoding="utf-8").split("\n")
            lines = [line.split("\t") for line in lines if line.strip() and not line.startswith("#")]
            rows += [{column: cell for column, cell in zip(lines[0], row) if cell} for row in lines[1:]]
        return rows


def cell_text(value):
    if isinstance(value, (list, tuple, range)):
        return ":".join(map(str, value))
    return "" if value is None else str(value)


def source_text(rows):
    columns = list(dict.fromkeys(column for row in rows for column in row))
    lines = [columns] + [[cell_text(row.get(column)) for column in columns] for row in rows]
    return "\n".join("\t".join(cells) for cells in lines)


def written_sources():
    for path in sorted(SOURCE_FOLDER.rglob("*.tsv")):
        yield path.stem, path, path.read_text(encoding="utf-8")


def run_generators():
    """Gives each generator's path and what it made. A module without `generate` is a library."""
    written = {text.id: text.words for text in read_texts(TEXT_FOLDER)}
    sys.path.insert(0, str(GENERATOR_FOLDER))
    for path in sorted(GENERATOR_FOLDER.glob("*.py")):
        module = importlib.import_module(path.stem)
        tables = Tables(written)
        if hasattr(module, "generate"):
            module.generate(tables)
        yield path, tables


def generated_sources():
    for path, tables in run_generators():
        for table, rows in tables.added.items():
            yield table, path, source_text(rows)


def main():
    holders = dict.fromkeys(re.findall(r"X\((\w+InfoTable),", TABLE_LIST.read_text()), "")
    holders["StringInfoTable"] = ""
    for table, origin, text in [*written_sources(), *generated_sources()]:
        if table not in holders:
            sys.exit(f"{origin}: there is no table named {table}")
        holders[table] += f"#source {origin}\n{text}\n"

    output_folder = Path(sys.argv[1])
    output_folder.mkdir(parents=True, exist_ok=True)
    for table, text in holders.items():
        (output_folder / f"{table}.tsv").write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
