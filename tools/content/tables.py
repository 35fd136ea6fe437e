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

SOURCE_FOLDER = Path("assets/tables")
GENERATOR_FOLDER = Path("tools/content/tables")
TABLE_LIST = Path("src/tables/GameTables.h")


class Tables:
    """What a generator's `generate(tables)` is given."""

    def __init__(self, english):
        self.added = defaultdict(list)
        self.texts = {}
        self.english = english  # The hand-written texts, by id.

    def add(self, table, **cells):
        """Adds a row. A cell is a number, a bool, a text or a list; None takes the default."""
        self.added[table].append(cells)

    def compose(self, text_id, pattern, *part_ids):
        """Adds a text made of hand-written ones, as "{0} 3" is of a land's name, and gives its id."""
        self.texts[text_id] = pattern.format(*(self.english[part_id] for part_id in part_ids))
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
    english = {text.id: text.words["English"] for text in read_texts(TEXT_FOLDER)}
    sys.path.insert(0, str(GENERATOR_FOLDER))
    for path in sorted(GENERATOR_FOLDER.glob("*.py")):
        module = importlib.import_module(path.stem)
        tables = Tables(english)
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
