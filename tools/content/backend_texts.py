"""Reads the texts that the backend sends, so that the content check holds them to the game's rules."""
import json
import re
from pathlib import Path

from text_files import Text, read_text_file

CHAT_LINES = Path("assets/names/WorldChatLines.tsv")
NEWS_FOLDER = Path("assets/news")
NEWS_LANGUAGES = {"english": "English", "korean": "Korean", "chineseTraditional": "Traditional Chinese",
                  "chineseSimplified": "Simplified Chinese"}
# The game's own web pages: the English ones, and each other language's in a folder of its name.
PAGES_FOLDER = Path("assets/web")
PAGE_TEXT = re.compile(r"<(title|h1|h2|p|li)>(.*?)</\1>", re.S)
PAGE_TAG = re.compile(r"<(/?[a-z0-9]+)")
# An article's parts: 0 a paragraph, 1 a picture, 2 a button whose label and address a comma parts.
PARAGRAPH, PICTURE, BUTTON = 0, 1, 2
# Each article's texts take their own ids, apart from one another: the title, then each part.
IDS_PER_ARTICLE = 1000
# A shared table's row may carry its own words, an array by language. One of six keeps the first slot
# empty and follows the sheet's languages; one of five starts with Korean. Addresses are no words.
SHARED_TABLES_FOLDER = Path("assets/shared_tables")
LOCALIZED_FIELD = re.compile(r"^localized(?!.*Urls$)\w+$")
SHEET_LANGUAGES = ["Korean", "English", "Japanese", "Traditional Chinese", "Simplified Chinese"]
LANGUAGES_BY_LENGTH = {len(SHEET_LANGUAGES): SHEET_LANGUAGES, len(SHEET_LANGUAGES) + 1: [None, *SHEET_LANGUAGES]}


def article_texts(article):
    """The words of an article in reading order, keyed by where they stand; a button gives its label."""
    yield 0, article["title"]
    for index, part in enumerate(article["contents"], 1):
        if part["type"] == PARAGRAPH:
            yield index, part["content"]
        elif part["type"] == BUTTON:
            yield index, part["content"].rsplit(",", 1)[0]


def catalog_texts(catalog):
    for entry in catalog["catalog"]:
        yield entry["id"] * IDS_PER_ARTICLE, entry["title"]


def texts_of(path):
    document = json.loads(path.read_text(encoding="utf-8"))
    if path.stem == "catalog":
        return dict(catalog_texts(document))
    return {document["id"] * IDS_PER_ARTICLE + index: words for index, words in article_texts(document)}


def news_texts(folder=NEWS_FOLDER):
    """Each English text of the news, with the words that each other language's file has in its place."""
    for english_path in sorted((folder / "english").glob("*.json")):
        by_id = {}
        for name, language in NEWS_LANGUAGES.items():
            path = folder / name / english_path.name
            if path.exists():
                for text_id, words in texts_of(path).items():
                    by_id.setdefault(text_id, {})[language] = words
        for text_id, words in by_id.items():
            if "English" in words:
                yield Text(text_id, str(english_path), words)


def shape_of(document):
    """What must be alike in every language: the article's parts and the addresses its buttons lead to."""
    parts = [(part["type"], part["content"].rsplit(",", 1)[-1] if part["type"] != PARAGRAPH else "")
             for part in document.get("contents", [])]
    entries = [entry["id"] for entry in document.get("catalog", [])]
    return parts, entries


def news_shape_faults(folder=NEWS_FOLDER):
    """A translated file whose parts, pictures or addresses differ from the English one's."""
    for english_path in sorted((folder / "english").glob("*.json")):
        english = shape_of(json.loads(english_path.read_text(encoding="utf-8")))
        for name in NEWS_LANGUAGES:
            path = folder / name / english_path.name
            if path.exists() and shape_of(json.loads(path.read_text(encoding="utf-8"))) != english:
                yield f"{path}: error: its parts or addresses differ from the English article's"


def page_texts(path):
    """The words of each heading, paragraph and list entry of a page, in reading order."""
    text = path.read_text(encoding="utf-8")
    return {index: " ".join(words.split()) for index, (_, words) in enumerate(PAGE_TEXT.findall(text))}


def web_page_texts(folder=PAGES_FOLDER):
    for page_number, english_path in enumerate(sorted(folder.glob("*.html")), 1):
        by_index = {}
        for name, language in NEWS_LANGUAGES.items():
            path = english_path if name == "english" else folder / name / english_path.name
            if path.exists():
                for index, words in page_texts(path).items():
                    by_index.setdefault(index, {})[language] = words
        for index, words in by_index.items():
            if "English" in words:
                yield Text(page_number * IDS_PER_ARTICLE + index, str(english_path), words)


def web_page_shape_faults(folder=PAGES_FOLDER):
    """A translated page whose elements differ from the English page's."""
    for english_path in sorted(folder.glob("*.html")):
        english = PAGE_TAG.findall(english_path.read_text(encoding="utf-8"))
        for name in NEWS_LANGUAGES:
            path = folder / name / english_path.name
            if path.exists() and PAGE_TAG.findall(path.read_text(encoding="utf-8")) != english:
                yield f"{path}: error: its elements differ from the English page's"


def localized_words(array):
    """The words of a localized array by language, or None where its length fits no layout."""
    languages = LANGUAGES_BY_LENGTH.get(len(array))
    if languages is None:
        return None
    return {language: words for language, words in zip(languages, array) if language and words}


def shared_table_texts(folder=SHARED_TABLES_FOLDER):
    """Each localized array of each row of the shared tables; an empty array leaves the row to its text id."""
    for path in sorted(folder.glob("*.json")):
        rows = json.loads(path.read_text(encoding="utf-8"))
        for row in rows if isinstance(rows, list) else []:
            for field, array in row.items():
                if LOCALIZED_FIELD.match(field) and isinstance(array, list) and array:
                    words = localized_words(array) or {}
                    yield Text(row.get("id", 0), f"{path}: row {row.get('id')} {field}", words)


def shared_table_faults(folder=SHARED_TABLES_FOLDER):
    """A localized array that no language layout fits, or that lacks the English."""
    for text in shared_table_texts(folder):
        if "English" not in text.words:
            yield f"{text.origin}: error: its array fits no layout of the languages or has no English"


def backend_texts():
    return [*read_text_file(CHAT_LINES), *news_texts(), *web_page_texts(),
            *(text for text in shared_table_texts() if "English" in text.words)]


def backend_shape_faults():
    return [*news_shape_faults(), *web_page_shape_faults(), *shared_table_faults()]
