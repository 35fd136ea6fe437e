"""Checks that every text is written in each language that the game offers."""
import re
from pathlib import Path

# Japanese falls back to English and is not offered.
OFFERED_LANGUAGES = ["Korean", "Traditional Chinese", "Simplified Chinese"]
# The text files and generators whose texts are not translated yet. The list only ever shrinks.
NOT_DONE_LIST = Path("tools/content/untranslated.txt")
# The ids whose text is rightly the same as the English, such as a name or an abbreviation.
SAME_AS_ENGLISH_LIST = Path("tools/content/same_as_english.txt")

PLACEHOLDER = re.compile(r"\{\d+\}")
TAG = re.compile(r"<[^<>]+>")
LINE_BREAK = re.compile(r"\\n")
MARKS = {"placeholders": PLACEHOLDER, "tags": TAG, "line breaks": LINE_BREAK}
# A lone letter is a sign, as the x of "x{0}", and a Roman number reads the same everywhere.
WORD = re.compile(r"\b(?![IVX]+\b)[A-Za-z]{2,}")


def read_list(path):
    """The lines of a list file, without its comments and blank lines."""
    if not path.exists():
        return []
    lines = (line.strip() for line in path.read_text(encoding="utf-8").split("\n"))
    return [line for line in lines if line and not line.startswith("#")]


def source_file(origin):
    """The file that a text's origin names, without its line number."""
    return origin.split(":")[0]


def has_words(english):
    """Whether a text has anything to translate once its marks are taken out."""
    bare = english
    for mark in MARKS.values():
        bare = mark.sub("", bare)
    return bool(WORD.search(bare))


def mark_faults(english, words):
    """What the translation loses or adds of the English text's placeholders, tags and line breaks."""
    return [name for name, mark in MARKS.items() if sorted(mark.findall(english)) != sorted(mark.findall(words))]


def text_faults(text, not_done, same_as_english):
    english = text.words["English"]
    for language in OFFERED_LANGUAGES:
        words = text.words.get(language)
        if words is None:
            if source_file(text.origin) not in not_done:
                yield f"text {text.id} has no {language}"
            continue
        for name in mark_faults(english, words):
            yield f"the {language} of text {text.id} has other {name} than the English"
        if words == english and has_words(english) and text.id not in same_as_english:
            yield f"the {language} of text {text.id} is the English copied"


def list_faults(texts, not_done):
    """A listed file that is gone or already done must leave the list."""
    untranslated = {source_file(text.origin) for text in texts if any(
        language not in text.words for language in OFFERED_LANGUAGES)}
    for path in not_done:
        if not Path(path).exists():
            yield f"{NOT_DONE_LIST}: error: {path} does not exist"
        elif path not in untranslated:
            yield f"{NOT_DONE_LIST}: error: every text of {path} is translated: take it off the list"


def faults(texts, not_done, same_as_english):
    """Each fault as a line naming where it was written."""
    found = []
    for text in texts:
        found += [f"{text.origin}: error: {fault}" for fault in text_faults(text, not_done, same_as_english)]
    return found + list(list_faults(texts, not_done))


def check(texts):
    not_done = set(read_list(NOT_DONE_LIST))
    same_as_english = {int(line.split()[0]) for line in read_list(SAME_AS_ENGLISH_LIST)}
    return faults(texts, not_done, same_as_english)
