/*
 * Checks the names and notices typed for guilds and troops against length limits and a banned word
 * list, and turns a typed search into a LIKE pattern. Both checks test the length first and then
 * go through `HasBannedWord`, which reads the list from the assets at its first use and keeps it
 * while the process runs. Lengths are counted in UTF-16 units, not in bytes.
 */
#include "backend/common/GroupTexts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "backend/framework/Refusal.h"
#include "engine/base/NameCharacters.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "engine/platform/Assets.h"

namespace ember::backend::GroupTexts {
namespace {

constexpr int MIN_NAME_LENGTH = 2;
constexpr int MAX_NAME_LENGTH = 12;
/// The notice boxes of the guild and troop screens hold a few lines.
constexpr int MAX_NOTICE_LENGTH = 200;
/// Far above the longest name, and far below what the database takes in a pattern.
constexpr int MAX_SEARCH_LENGTH = 64;
constexpr const char* BANNED_WORDS = "names/BannedWordList.txt";

std::vector<std::string> ReadBannedWords() {
    std::vector<std::string> words;
    for (const std::string& line : SplitLines(Assets::Read(BANNED_WORDS))) {
        if (!line.empty() && !line.starts_with('#')) {
            // Only the text before the first tab is the word; the rest of the line is ignored.
            words.push_back(Split(line, '\t').front());
        }
    }
    return words;
}

}  // namespace

bool HasBannedWord(std::string_view text) {
    static const std::vector<std::string> words = ReadBannedWords();
    // The list's words are compared as they stand, so one matches only if it is in lower case and
    // has no spaces.
    const std::string plain = Replace(ToLower(text), " ", "");
    return std::ranges::any_of(
        words, [&](const std::string& word) { return plain.find(word) != std::string::npos; });
}

std::string SearchPattern(std::string_view typed) {
    if (Utf16Length(typed) > MAX_SEARCH_LENGTH) {
        throw Refusal(Status::BadRequest, "The search is longer than any name");
    }
    std::string pattern = "%";
    for (const char letter : typed) {
        // A typed `a_b` becomes `%a\_b%`; SQLite heeds the backslash only in a query that names it
        // with ESCAPE.
        if (letter == '%' || letter == '_' || letter == '\\') {
            pattern += '\\';
        }
        pattern += letter;
    }
    return pattern + "%";
}

bool IsAllowedName(std::string_view name) {
    const int length = Utf16Length(name);
    return length >= MIN_NAME_LENGTH && length <= MAX_NAME_LENGTH && IsMadeOfNameCharacters(name) &&
           !HasBannedWord(name);
}

bool IsAllowedNotice(std::string_view notice) {
    return Utf16Length(notice) <= MAX_NOTICE_LENGTH && !HasBannedWord(notice);
}

}  // namespace ember::backend::GroupTexts
