#!/usr/bin/env python3
"""Builds the five-language sheet from the text files and the table generators: texts.py SHEET_FILE."""
import sys
from pathlib import Path

from avoided import avoided_faults, avoided_renderings
from backend_texts import backend_shape_faults, backend_texts
from mentions import generated_name_ids, glossary_terms, latin_name_faults, mention_faults, written_name_ids
from tables import run_generators
from text_files import TEXT_FOLDER, Text, read_texts
from translations import check


def composed_texts(generated):
    for path, tables in generated:
        for text_id, words in tables.texts.items():
            yield Text(text_id, str(path), words)


def merge(texts):
    """Joins the repeats of an id. One that disagrees stays a line of its own, for the content check."""
    first_by_id = {}
    conflicts = []
    for text in texts:
        first = first_by_id.setdefault(text.id, text)
        if first.agrees_with(text):
            first.words.update(text.words)
        else:
            print(f"{text.origin}: warning: text {text.id} has other words in {first.origin}")
            conflicts.append(text)
    return sorted([*first_by_id.values(), *conflicts], key=lambda text: text.id)


def main():
    sheet = Path(sys.argv[1])
    generated = list(run_generators())
    texts = merge([*read_texts(TEXT_FOLDER), *composed_texts(generated)])
    # The backend's texts answer to the same check, but its own files carry them, not the sheet.
    faults = check([*texts, *backend_texts()]) + backend_shape_faults()
    terms = glossary_terms()
    name_ids = [*written_name_ids(), *generated_name_ids(generated), *(term.id for term in terms)]
    faults += list(mention_faults([*texts, *backend_texts(), *terms], name_ids))
    faults += list(latin_name_faults(texts, name_ids))
    faults += list(avoided_faults([*texts, *backend_texts(), *terms], avoided_renderings()))
    if faults:
        sys.exit("\n".join(faults))
    lines = [text.sheet_line() for text in texts]
    sheet.parent.mkdir(parents=True, exist_ok=True)
    sheet.write_text("".join(lines), encoding="utf-8")


if __name__ == "__main__":
    main()
