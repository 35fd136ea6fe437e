/*
 * Checks the masking of banned words in chat text. Each test publishes its word list as the shared
 * chatFilterString table, and the filter builds itself from that table once, so the list has to be
 * in place before the first use.
 */
#include <gtest/gtest.h>

#include "engine/base/Format.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/chat/ChatFilterSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

constexpr const char* UUID = "1b4e28ba-2fa1-41d2-883f-0016d3cca427";

class ChatFilterSystemTest : public EngineTest {
protected:
    // Words are pasted into the JSON as they are, so they can't contain quotes or backslashes.
    void Ban(const std::vector<std::string>& words) {
        std::string rows;
        for (const std::string& word : words) {
            rows += (rows.empty() ? "" : ",") + Format(R"({{"filterStr":"{0}"}})", word);
        }
        vantel::VantelStaticData::Get().SetShared(SharedTables({{"chatFilterString", "[" + rows + "]"}}));
    }
};

TEST_F(ChatFilterSystemTest, MasksEveryOccurrenceOverlappingAndNestedButNotItsBlanks) {
    Ban({"ab", "b", "c d", "bca"});

    // In "abca" the matches "ab" and "bca" share a letter, and together they cover all four. A
    // blank inside a banned phrase stays, and matching is case-sensitive.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"xaby", "x##y"}, {"c d", "# #"}, {"abca", "####"},
        {"AB", "AB"},     {"", ""},       {"안녕 ab 안녕", "안녕 ## 안녕"},
    };
    for (const auto& [text, masked] : cases) {
        EXPECT_EQ(ChatFilterSystem::MaskBannedWords(text), masked) << text;
    }
}

TEST_F(ChatFilterSystemTest, LeavesAVersionFourUuidAloneInEitherCase) {
    // Both words occur inside the UUID, so it would change if it weren't exempt.
    Ban({"ba", "41d2"});

    EXPECT_EQ(ChatFilterSystem::MaskBannedWords(Format("ba {0} ba", UUID)), Format("## {0} ##", UUID));
    const std::string upper = "1B4E28BA-2FA1-41D2-883F-0016D3CCA427";
    EXPECT_EQ(ChatFilterSystem::MaskBannedWords(upper), upper);
    // The third group of this one does not start with 4, so it is no such UUID.
    EXPECT_EQ(ChatFilterSystem::MaskBannedWords("1b4e28ba-2fa1-51d2-883f-0016d3cca427"),
              "1b4e28##-2fa1-51d2-883f-0016d3cca427");
}

TEST_F(ChatFilterSystemTest, BuildsOnceSoALaterListIsNotTaken) {
    Ban({"old"});
    ChatFilterSystem::Init();
    Ban({"new"});
    ChatFilterSystem::Init();

    EXPECT_EQ(ChatFilterSystem::MaskBannedWords("old new"), "### new");
}

}  // namespace
}  // namespace ember
