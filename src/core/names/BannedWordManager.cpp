/*
 * Decides whether a chosen name may be used, by looking up pieces of the text in a set of banned
 * words. The words come from a tab-separated asset, which `ReadList` parses and `LoadBytesFile`
 * turns into the list, the set and the greatest word length. `IsBannedWord` needs all three and
 * loads them on demand. `GenerateBytesFile` parses the asset afresh and leaves the loaded state
 * alone.
 */
#include "core/names/BannedWordManager.h"

#include "core/log/DebugWrapper.h"
#include "engine/base/NameCharacters.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "engine/platform/Assets.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

namespace ember {
namespace {

constexpr std::string_view BANNED_WORD_FILE_NAME = "BannedWordList";
constexpr size_t FIELD_COUNT = 4;

/// The first line of a word wins.
std::vector<BannedWordData> ReadList() {
    std::vector<BannedWordData> list;
    std::set<std::string> seen;
    for (const std::string& line : SplitLines(Assets::Read(Format("names/{0}.txt", BANNED_WORD_FILE_NAME)))) {
        const std::vector<std::string> fields = Split(line, '\t');
        // The field count is tested first, so a short line does not claim its word and a later
        // full line can still supply it.
        if (fields.size() >= FIELD_COUNT && seen.insert(fields[0]).second) {
            list.push_back({fields[0], fields[1], fields[2], fields[3]});
        }
    }
    return list;
}

}  // namespace

REGISTER_COMPONENT(BannedWordManager);

bool BannedWordManager::IsUsableName(std::string_view text) {
    const bool hasSpace = HasSpace(text);
    const bool hasSpecial = CheckingSpecialText(text);
    const bool isBanned = IsBannedWord(text);
    return !hasSpace && !hasSpecial && !isBanned;
}

bool BannedWordManager::IsBannedWord(std::string_view text) {
    if (!IsLoaded()) {
        LoadBytesFile();
    }

    const std::string plain = Replace(ToLower(text), " ", "");
    for (size_t start = 0; start < plain.size(); ++start) {
        // Tries the longest piece first, cut to what is left of the text: with a longest word of 6
        // bytes and a text of 10, start 7 tries lengths 3, 2 and 1. With no words loaded the limit
        // is 0 and nothing matches.
        for (size_t length = std::min(maxBadWordLength, plain.size() - start); length > 0; --length) {
            if (bannedWordSet.contains(std::string_view(plain).substr(start, length))) {
                return true;
            }
        }
    }
    return false;
}

bool BannedWordManager::HasSpace(std::string_view text) {
    return std::ranges::any_of(ToCodePoints(text), IsWhiteSpace);
}

bool BannedWordManager::CheckingSpecialText(std::string_view txt) {
    return !IsMadeOfNameCharacters(txt);
}

void BannedWordManager::LoadBytesFile() {
    bannedDataList = ReadList();
    for (const BannedWordData& data : bannedDataList) {
        bannedWordSet.insert(data.Word);
        maxBadWordLength = std::max(maxBadWordLength, data.Word.size());
    }
    DebugWrapper::LogFormat("로드 완료 {0}", bannedDataList.size());
}

void BannedWordManager::GenerateBytesFile() {
    std::string bytes;
    for (const BannedWordData& data : ReadList()) {
        bytes += Join("\t", {data.Word, data.Lang, data.Country, data.Usage}) + "\n";
    }
    Files::Write(DataFolder::PathOf(Format("{0}.bytes", BANNED_WORD_FILE_NAME)), bytes);
}

}  // namespace ember
