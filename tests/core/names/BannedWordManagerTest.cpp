/*
 * Checks which player names are refused: those holding a banned word, and those with characters
 * outside the permitted scripts.
 */
#include "core/names/BannedWordManager.h"
#include "core/names/TextFilter.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

using BannedWordManagerTest = EngineTest;

TEST_F(BannedWordManagerTest, FindsAWordAnywhereWhateverItsCaseAndBlanks) {
    auto* words = Make<BannedWordManager>();
    for (const char* name : {"xxGameMASTERxx", "game mas ter", "나는운영자다"}) {
        EXPECT_TRUE(words->IsBannedWord(name)) << name;
    }
    // Neither an empty name nor the mere beginning of a banned word is a match.
    for (const char* name : {"", "gamemaste", "운영"}) {
        EXPECT_FALSE(words->IsBannedWord(name)) << name;
    }

    BannedWordManager::GenerateBytesFile();
    EXPECT_THAT(Files::Read(DataFolder::PathOf("BannedWordList.bytes")),
                testing::StartsWith("administrator\ten\t"));
}

TEST_F(BannedWordManagerTest, AllowsOnlyLettersAndDigitsOfTheGamesScripts) {
    for (const char* name : {"악마12", "Imp7", "あくまー々", "惡魔"}) {
        EXPECT_FALSE(BannedWordManager::CheckingSpecialText(name)) << name;
    }
    // True means that the text is refused, which includes an empty one, a line break and an
    // accented Latin letter.
    for (const char* name : {"", "Imp!", "a|b", "Imp\n", "Émile"}) {
        EXPECT_TRUE(BannedWordManager::CheckingSpecialText(name)) << name;
    }
    EXPECT_TRUE(BannedWordManager::HasSpace("a\u3000b"));
    // The filter drops the brackets, the hyphen and the emoji but keeps the blank and the
    // exclamation mark.
    EXPECT_EQ(GameExtensions::ToFilteredString("<b>악마-1 😈!"), "b악마1 !");
}

}  // namespace
}  // namespace ember
