"""Checks that no text uses a rendering that the glossaries rule out, in any sense or in the sense named."""
import re
from dataclasses import dataclass
from pathlib import Path

from mentions import GLOSSARY_LANGUAGES

# One file a language: the words ruled out, as a regular expression; a tab; what the game writes instead. Words
# that are right in another sense add the language and the words of the text that tell the sense apart.
AVOIDED_FOLDER = Path("tools/content/glossary/avoided")


@dataclass
class Avoided:
    language: str
    words: re.Pattern
    instead: str
    origin: str
    sense_language: str = ""
    sense: re.Pattern = None

    def found_in(self, text):
        """The ruled-out words that the text holds, or None."""
        if self.sense and not self.sense.search(text.words.get(self.sense_language, "")):
            return None
        return self.words.search(text.words.get(self.language, ""))


def avoided_renderings(folder=AVOIDED_FOLDER):
    renderings = []
    for stem, language in GLOSSARY_LANGUAGES.items():
        path = folder / f"{stem}.tsv"
        for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
            if not line.strip() or line.startswith("#"):
                continue
            words, instead, *sense = line.split("\t")
            rendering = Avoided(language, re.compile(words), instead, f"{path}:{number}")
            if sense:
                rendering.sense_language, sense_words = sense
                rendering.sense = re.compile(sense_words)
            renderings.append(rendering)
    return renderings


def avoided_faults(texts, renderings):
    """Each text that writes words which a glossary rules out."""
    for text in texts:
        for rendering in renderings:
            found = rendering.found_in(text)
            if found:
                yield (f"{text.origin}: error: the {rendering.language} of text {text.id} writes "
                       f"\"{found.group()}\" where the game writes \"{rendering.instead}\" ({rendering.origin})")
