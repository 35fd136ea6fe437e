"""Checks that a text which names a thing of the tables calls it by that thing's own name in each language."""
import functools
import re
from collections import defaultdict
from pathlib import Path

from text_files import Text
from translations import OFFERED_LANGUAGES

TABLE_FOLDER = Path("assets/tables")
# The game's own terms, one file a language; a note in brackets tells which sense of the English is meant.
GLOSSARY_FOLDER = Path("tools/content/glossary")
GLOSSARY_LANGUAGES = {"korean": "Korean", "traditional_chinese": "Traditional Chinese",
                      "simplified_chinese": "Simplified Chinese"}
SENSE_NOTE = re.compile(r"\s*\([^()]*\)$")
# The column of a row that holds the id of its thing's name.
NAME_COLUMN = "Name"
# A name is a whole phrase: "Ice Point" is not named in "Slice Pointer".
NAME_EDGE = r"(?<![\w'])({0})(?![\w'])"
# A name of one word is often a plain word too ("Strike first"), so it counts only where it stands as a
# thing: after an article or a level, or in quotes.
ONE_WORD_NAME = r"(?:\b(?:a|an|A|An)\s|\+\d+\s|[\"“'‘])({0})(?![\w'])"
WORD = re.compile(r"[\w']+")
# A name is written in its language's own letters; a short sign such as "VIP" or "HP" may stand as it is.
LATIN_WORD = re.compile(r"[A-Za-z]{4,}")


def written_name_ids(folder=TABLE_FOLDER):
    """The name ids of the hand-written rows."""
    for path in sorted(folder.rglob("*.tsv")):
        lines = [line.split("\t") for line in path.read_text(encoding="utf-8").split("\n")
                 if line.strip() and not line.startswith("#")]
        if lines and NAME_COLUMN in lines[0]:
            column = lines[0].index(NAME_COLUMN)
            yield from (int(row[column]) for row in lines[1:] if column < len(row) and row[column].isdecimal())


def glossary_terms(folder=GLOSSARY_FOLDER):
    """Each term of each language as a name of its own, with ids below zero that no text takes."""
    terms = []
    for stem, language in GLOSSARY_LANGUAGES.items():
        path = folder / f"{stem}.tsv"
        for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
            if line.strip() and not line.startswith("#"):
                english, words = line.split("\t")[:2]
                origin = f"{path}:{number}"
                terms.append(Text(-1 - len(terms), origin, {"English": SENSE_NOTE.sub("", english), language: words}))
    return terms


def is_term(name_id):
    return name_id < 0


def generated_name_ids(generated):
    """The name ids of the rows that the generators added."""
    for _, tables in generated:
        for rows in tables.added.values():
            yield from (row[NAME_COLUMN] for row in rows if isinstance(row.get(NAME_COLUMN), int))


def mentioned(english, patterns):
    """The names that an English text holds, leaving out those that lie inside a longer one it holds."""
    spans = []
    for name_id, pattern in patterns:
        spans += [(match.start(1), match.end(1), name_id) for match in pattern.finditer(english)]
    return [name_id for start, end, name_id in spans
            if not any(other_start <= start and end <= other_end and (other_start, other_end) != (start, end)
                       for other_start, other_end, _ in spans)]


@functools.cache
def name_pattern(english):
    shape = NAME_EDGE if len(WORD.findall(english)) > 1 else ONE_WORD_NAME
    return re.compile(shape.format(re.escape(english)))


def names_by_first_word(names):
    """Each name's English, filed under its first word, so that a text tries only the names it may hold."""
    by_word = defaultdict(set)
    for name_id, name in names.items():
        words = WORD.findall(name.words["English"])
        if words:
            by_word[words[0]].add(name_id)
    return by_word


def mentions_of(text, names, by_word, by_english):
    """The names that a text holds; a name that another name repeats word for word is one of its mentions."""
    english = text.words["English"]
    candidates = {name_id for word in set(WORD.findall(english)) for name_id in by_word.get(word, ())
                  if name_id != text.id and names[name_id].words["English"] in english}
    patterns = [(name_id, name_pattern(names[name_id].words["English"])) for name_id in candidates]
    found = mentioned(english, patterns)
    if text.id in names and not is_term(text.id):
        found += [name_id for name_id in by_english[english] if name_id != text.id and name_id not in found]
    return found


def mention_faults(texts, name_ids):
    """Each text whose translation calls a thing that its English names by other words than the thing's own."""
    by_id = {text.id: text for text in texts}
    names = {name_id: by_id[name_id] for name_id in set(name_ids) if name_id in by_id}
    by_word = names_by_first_word(names)
    # Two things of the tables with the same words are one name; a term may be one sense of several.
    by_english = defaultdict(list)
    for name_id, name in names.items():
        if not is_term(name_id):
            by_english[name.words["English"]].append(name_id)
    for text in texts:
        for name_id in mentions_of(text, names, by_word, by_english):
            name = names[name_id]
            for language in OFFERED_LANGUAGES:
                own, words = name.words.get(language), text.words.get(language)
                if own and words and own not in words:
                    yield (f"{text.origin}: error: the {language} of text {text.id} names "
                           f"\"{name.words['English']}\" otherwise than {name.origin} ({own})")


def latin_name_faults(texts, name_ids):
    """Each name that keeps a Latin word in a translation in place of that language's own words."""
    wanted = set(name_ids)
    for text in texts:
        if text.id not in wanted or is_term(text.id):
            continue
        for language in OFFERED_LANGUAGES:
            latin = LATIN_WORD.search(text.words.get(language, ""))
            if latin:
                yield f"{text.origin}: error: the {language} of name {text.id} keeps the Latin \"{latin.group()}\""
