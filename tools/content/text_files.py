"""Reads the hand-written texts."""
import sys
from dataclasses import dataclass
from pathlib import Path

TEXT_FOLDER = Path("assets/texts")
SOURCE_LANGUAGES = ["English", "Korean", "Japanese", "Traditional Chinese", "Simplified Chinese"]
SHEET_LANGUAGES = ["Korean", "English", "Japanese", "Traditional Chinese", "Simplified Chinese"]


@dataclass
class Text:
    id: int
    origin: str
    words: dict  # By language, without the empty cells.

    def agrees_with(self, other):
        return all(other.words.get(language, words) == words for language, words in self.words.items())

    def sheet_line(self):
        """Each language has two entries: its words, and where they were written."""
        cells = [str(self.id)]
        for language in SHEET_LANGUAGES:
            cells += [self.words.get(language, self.words["English"]), self.origin]
        return "\t".join(cells) + "\n"


def parse_line(line, origin):
    text_id, *cells = line.split("\t")
    words = {language: cell for language, cell in zip(SOURCE_LANGUAGES, cells) if cell}
    is_id = text_id.isdecimal() and int(text_id) > 0
    if not is_id or "English" not in words or any(cells[len(SOURCE_LANGUAGES):]):
        sys.exit(f"{origin}: expected an id, a tab, the English and up to four translations")
    return Text(int(text_id), origin, words)


def read_text_file(path):
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if line.strip() and not line.startswith("#"):
            yield parse_line(line, f"{path}:{number}")


def read_texts(folder):
    for path in sorted(folder.rglob("*.tsv")):
        yield from read_text_file(path)
