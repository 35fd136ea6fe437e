#pragma once

#include "core/singletons/SingletonObject.h"

namespace ember {

/// A line of the banned-word list. Only the word counts, and it must be in lower case.
struct BannedWordData {
    std::string Word;
    std::string Lang;
    std::string Country;
    std::string Usage;
};

/// Screens the names that players choose. A name is accepted when all three questions are answered no.
class BannedWordManager : public SingletonObject<BannedWordManager> {
public:
    /// Whether a banned word lies anywhere in the text, whatever its case and blanks. Loads the list if need
    /// be.
    bool IsBannedWord(std::string_view text);

    static bool HasSpace(std::string_view text);

    /// True for an empty text, and for one with anything but Hangul, kana, ideographs, ASCII letters and
    /// digits.
    static bool CheckingSpecialText(std::string_view txt);

    /// No space, nothing special and no banned word: the three questions that every name is asked. Each is
    /// asked even after one has failed.
    bool IsUsableName(std::string_view text);

    bool IsLoaded() const { return !bannedDataList.empty(); }
    void LoadBytesFile();

    /// For whoever edits the list: writes it to the data folder as the game understands it, without short
    /// lines and repeated words.
    static void GenerateBytesFile();

private:
    std::vector<BannedWordData> bannedDataList;
    std::set<std::string, std::less<>> bannedWordSet;
    /// In bytes, as UTF-8 can be searched byte by byte.
    size_t maxBadWordLength = 0;
};

}  // namespace ember
