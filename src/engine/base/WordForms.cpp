/*
 * Chooses English word forms by spelling alone: singular or plural for a count, and the article
 * for a name. `Counted` builds on `ForCount`, which keeps the name for 1 and -1 and otherwise asks
 * `PluralOf`. That sets aside the first "of" and what follows it, leaves mass nouns alone and has
 * `PluralOfWord` change the ending.
 */
#include "engine/base/WordForms.h"

#include <array>
#include <cctype>

namespace ember::WordForms {
namespace {

constexpr char FORM_BAR = '|';
constexpr std::string_view OF = " of ";

// The last words of item names that count as a mass: "2,000 Gold", never "Golds".
constexpr std::array<std::string_view, 13> MASS_NOUNS{
    "gold",    "powder",     "mileage", "meat",   "blood", "slush", "ash",
    "essence", "experience", "sap",     "timber", "ore",   "dust",
};

char Lower(char letter) {
    // `tolower` is undefined for most negative values, and a byte beyond ASCII can be a negative
    // char, hence the cast.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
}

// Only `word` is lowered, so `ending` must be given in lower case.
bool EndsWith(std::string_view word, std::string_view ending) {
    if (word.size() < ending.size()) {
        return false;
    }
    const std::string_view tail = word.substr(word.size() - ending.size());
    for (size_t i = 0; i < tail.size(); ++i) {
        if (Lower(tail[i]) != ending[i]) {
            return false;
        }
    }
    return true;
}

bool IsVowel(char letter) {
    return std::string_view("aeiou").find(Lower(letter)) != std::string_view::npos;
}

bool IsMass(std::string_view name) {
    const size_t space = name.rfind(' ');
    const std::string_view last = space == name.npos ? name : name.substr(space + 1);
    for (const std::string_view mass : MASS_NOUNS) {
        // Equal sizes turn the ending test into a whole-word match that ignores case, so Marigold
        // is not taken for gold.
        if (last.size() == mass.size() && EndsWith(last, mass)) {
            return true;
        }
    }
    return false;
}

std::string PluralOfWord(std::string_view word) {
    if (EndsWith(word, "s") || EndsWith(word, "x") || EndsWith(word, "z") || EndsWith(word, "ch") ||
        EndsWith(word, "sh")) {
        return std::string(word) + "es";
    }
    // Berry gives Berries, but Key has a vowel before its y and gives Keys. The size test guards
    // the look at that earlier letter.
    if (word.size() >= 2 && EndsWith(word, "y") && !IsVowel(word[word.size() - 2])) {
        return std::string(word.substr(0, word.size() - 1)) + "ies";
    }
    return std::string(word) + "s";
}

/// Where the words of a name begin, past any markup in front of them.
size_t StartOfWords(std::string_view name) {
    // Each round passes one tag, so several in a row are skipped. An opening bracket that is never
    // closed counts as part of the words.
    size_t start = 0;
    while (start < name.size() && name[start] == '<') {
        const size_t close = name.find('>', start);
        if (close == name.npos) {
            break;
        }
        start = close + 1;
    }
    return start;
}

}  // namespace

// The result points into `forms`. Only the first bar divides, and a side may be empty: "|s" gives
// nothing for 1 and "s" for 2.
std::string_view ByCount(double count, std::string_view forms) {
    const size_t bar = forms.find(FORM_BAR);
    if (bar == forms.npos) {
        return forms;
    }
    const bool single = count == 1 || count == -1;
    return single ? forms.substr(0, bar) : forms.substr(bar + 1);
}

std::string WithArticle(std::string_view name) {
    const size_t start = StartOfWords(name);
    if (start >= name.size()) {
        return std::string(name);
    }
    const std::string_view article = IsVowel(name[start]) ? "an " : "a ";
    return std::string(name.substr(0, start)).append(article).append(name.substr(start));
}

std::string PluralOf(std::string_view name) {
    // "Glass of Blood": the words before "of" count.
    const size_t of = name.find(OF);
    const std::string_view head = of == name.npos ? name : name.substr(0, of);
    if (head.empty() || IsMass(head)) {
        return std::string(name);
    }
    return PluralOfWord(head).append(name.substr(head.size()));
}

std::string ForCount(double count, std::string_view name) {
    return count == 1 || count == -1 ? std::string(name) : PluralOf(name);
}

// `count` only picks the form and `countText` is what shows, so the caller must keep the two in
// agreement.
std::string Counted(double count, std::string_view countText, std::string_view name) {
    return std::string(countText).append(" ").append(ForCount(count, name));
}

}  // namespace ember::WordForms
