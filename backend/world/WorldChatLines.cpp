/*
 * Loads chat lines for generated characters from a tab-separated asset and shows them in a
 * reader's language. `ForReader` finds the translations by the message's English text, so a line
 * must be sent exactly as `English` lists it. Both work from one table, read at first use and then
 * kept.
 */
#include "backend/world/WorldChatLines.h"

#include <array>
#include <unordered_map>

#include "backend/world/World.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "engine/platform/Assets.h"
#include "sdk/cloud/chat/ChatRecords.h"

namespace ember::backend {
namespace {

constexpr const char* LINES_FILE = "names/WorldChatLines.tsv";
constexpr size_t LANGUAGE_COUNT = 4;
/// The columns of a line, as the game's text files have them: the id, then English, Korean, Japanese and
/// the two Chinese. Japanese is not offered and reads as English.
enum Column : size_t {
    ID,
    ENGLISH,
    KOREAN,
    JAPANESE,
    TRADITIONAL_CHINESE,
    SIMPLIFIED_CHINESE,
    COLUMN_COUNT
};

using LineTexts = std::array<std::string, LANGUAGE_COUNT>;

// Indexes `LineTexts` unchecked, so each language's value must stay below `LANGUAGE_COUNT`.
size_t IndexOf(Language language) {
    return static_cast<size_t>(language);
}

LineTexts TextsOf(const std::vector<std::string>& cells) {
    LineTexts texts;
    texts[IndexOf(Language::English)] = cells[ENGLISH];
    texts[IndexOf(Language::Korean)] = cells[KOREAN];
    texts[IndexOf(Language::TraditionalChinese)] = cells[TRADITIONAL_CHINESE];
    texts[IndexOf(Language::SimplifiedChinese)] = cells[SIMPLIFIED_CHINESE];
    return texts;
}

struct LineTable {
    std::vector<std::string> english;
    std::unordered_map<std::string, LineTexts> byEnglish;
};

LineTable ReadLines() {
    LineTable table;
    for (const std::string& line : SplitLines(Assets::Read(LINES_FILE))) {
        if (Trim(line).empty() || line.starts_with('#')) {
            continue;
        }
        const std::vector<std::string> cells = Split(line, '\t');
        // Six cells exactly, Japanese included though it goes unused, so that `TextsOf` can index
        // them unchecked.
        if (cells.size() != COLUMN_COUNT) {
            throw Error(Format("{0}: a line is not an id and its five languages: {1}", LINES_FILE, line));
        }
        table.english.push_back(cells[ENGLISH]);
        // Where two lines share their English, `emplace` keeps the first one's translations, while
        // `english` lists both.
        table.byEnglish.emplace(cells[ENGLISH], TextsOf(cells));
    }
    return table;
}

const LineTable& Lines() {
    // If reading throws, the table stays unmade and the next call tries again.
    static const LineTable table = ReadLines();
    return table;
}

}  // namespace

const std::vector<std::string>& WorldChatLines::English() {
    return Lines().english;
}

std::string WorldChatLines::ForReader(const std::string& lineJson, Language language) {
    if (language == Language::English) {
        return lineJson;
    }
    vantel::ChatDto line = Json::Parse<vantel::ChatDto>(lineJson);
    // Players' ids lie below this, so a player who types the same words, say as 100'000'000, keeps
    // them untranslated.
    if (line.fromCharacterId < World::FIRST_CHARACTER_ID) {
        return lineJson;
    }
    const auto texts = Lines().byEnglish.find(line.msg);
    // A text that is not in the table goes out as it came.
    if (texts == Lines().byEnglish.end()) {
        return lineJson;
    }
    line.msg = texts->second[IndexOf(language)];
    return Json::Write(line);
}

}  // namespace ember::backend
