/*
 * Checks the switches that decide which kinds of chat are shown, and how they are stored. A table
 * lists the chat kinds of each group, and the settings hold one switch per group, in the same
 * order. SetOptionActive changes the record in memory, Save writes it to the preferences, and Load
 * builds a new record from them. Stored data may be missing, short or unreadable, and the gaps are
 * filled with switches that are on.
 */
#include <gmock/gmock.h>

#include "engine/platform/Preferences.h"
#include "player/models/chat/ChatSettingGroupDto.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

using vantel::ChatDto;
using vantel::ChatType;

// No kind appears in two groups here, so one switch decides each listed kind. Whisper is the only
// kind of group 1.
constexpr const char* THREE_GROUPS = R"([
    {"index": 0, "isService": true, "filteredChatType": [0, 3]},
    {"index": 1, "isService": true, "filteredChatType": [1]},
    {"index": 2, "isService": true, "filteredChatType": [2, 8]}])";

class ChatSettingGroupDtoTest : public SessionTest {
protected:
    ChatSettingGroupDtoTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables({{"chatOutputFilterData", THREE_GROUPS}}));
        // Whispers are compared with this server: the tests treat 1 as the player's own and 2 as
        // foreign.
        session.SetCharacterServer(1);
    }
};

TEST_F(ChatSettingGroupDtoTest, StartsWithEveryGroupOnAndAKindNoGroupListsIsOff) {
    ChatSettingGroupDto& settings = ChatSettingGroupDto::Instance();

    EXPECT_THAT(settings.SettingActives(), testing::ElementsAre(true, true, true));
    EXPECT_TRUE(settings.IsChatTypeActive(ChatType::GuildSystem));
    // World is in none of the three groups, so no switch could turn it on.
    EXPECT_FALSE(settings.IsChatTypeActive(ChatType::World));
}

TEST_F(ChatSettingGroupDtoTest, ASwitchedOffGroupHidesItsKindsAndIsStored) {
    ChatSettingGroupDto& settings = ChatSettingGroupDto::Instance();
    settings.SetOptionActive(1, false);
    settings.Save();

    EXPECT_FALSE(settings.IsChatTypeActive(ChatType::Whisper));
    EXPECT_EQ(Preferences::GetString(ChatSettingGroupDto::PREFERENCE_KEY),
              R"({"settingActives":[true,false,true]})");
    // Load() makes a fresh record, so this reads the stored text and not the switches held in
    // memory.
    EXPECT_FALSE(ChatSettingGroupDto::Load().IsChatTypeActive(ChatType::Whisper));
}

TEST_F(ChatSettingGroupDtoTest, AStoredShortListGainsNewGroupsSwitchedOn) {
    // One stored switch against three groups: the stored false stays first and two true values are
    // added after it.
    Preferences::SetString(ChatSettingGroupDto::PREFERENCE_KEY, R"({"settingActives":[false]})");
    ChatSettingGroupDto settings = ChatSettingGroupDto::Load();

    EXPECT_FALSE(settings.IsChatTypeActive(ChatType::Server));
    EXPECT_TRUE(settings.IsChatTypeActive(ChatType::Guild));
    EXPECT_THAT(settings.SettingActives(), testing::ElementsAre(false, true, true));
}

TEST_F(ChatSettingGroupDtoTest, AnUnreadableStoredRecordReadsAsEveryGroupOn) {
    // Two ways to fail: text that is not JSON, and valid JSON whose field has the wrong type.
    for (const char* stored : {"not a record", R"({"settingActives":"yes"})"}) {
        Preferences::SetString(ChatSettingGroupDto::PREFERENCE_KEY, stored);
        ChatSettingGroupDto settings = ChatSettingGroupDto::Load();
        EXPECT_THAT(settings.SettingActives(), testing::ElementsAre(true, true, true)) << stored;
        EXPECT_TRUE(settings.IsChatTypeActive(ChatType::Whisper)) << stored;
    }
}

TEST_F(ChatSettingGroupDtoTest, APlainItemNoticeAndAnotherServersWhisperNeverShow) {
    // The second parameter is the kind of find. Kind 0, a plain item, is hidden, while kind 11 is
    // shown.
    EXPECT_FALSE(
        ChatSettingGroupDto::IsChatActive({.chatType = ChatType::ServerSystem, .paramStrings = "Ann,0,5"}));
    EXPECT_TRUE(
        ChatSettingGroupDto::IsChatActive({.chatType = ChatType::ServerSystem, .paramStrings = "Ann,11,5"}));
    EXPECT_FALSE(ChatSettingGroupDto::IsChatActive({.fromServerId = 2, .chatType = ChatType::Whisper}));
    EXPECT_TRUE(ChatSettingGroupDto::IsChatActive({.fromServerId = 1, .chatType = ChatType::Whisper}));
}

// The shipped table lists every kind under its first group and again under a group of its own: a kind shows
// while every group that lists it is on, in play as once the game reads the switches again at its next start.
TEST_F(ChatSettingGroupDtoTest, AKindIsShownInPlayAsAfterARestart) {
    // Replaces the fixture's three groups with the shipped table, in which the groups overlap.
    vantel::VantelStaticData::Get().SetShared(SharedTables());
    constexpr int ALL = 0;
    constexpr int GUILD = 1;
    struct Case {
        // Pairs of a group and its new state, applied in the order listed.
        std::vector<std::pair<int, bool>> moves;
        bool guildShown;
        bool whisperShown;
    };
    // In the second case, switching ALL off and on again brings whispers back but not guild chat,
    // because the guild group's own switch is still off. ALL does not overwrite the other
    // switches.
    const std::vector<Case> cases = {
        {.moves = {{ALL, false}}, .guildShown = false, .whisperShown = false},
        {.moves = {{GUILD, false}, {ALL, false}, {ALL, true}}, .guildShown = false, .whisperShown = true},
        {.moves = {{GUILD, false}, {GUILD, true}}, .guildShown = true, .whisperShown = true},
    };
    for (const Case& played : cases) {
        // Clears what the previous case saved, so that every case starts with all groups on.
        Preferences::DeleteKey(ChatSettingGroupDto::PREFERENCE_KEY);
        ChatSettingGroupDto settings = ChatSettingGroupDto::Load();
        EXPECT_TRUE(settings.IsChatTypeActive(ChatType::Guild));
        for (const auto& [group, on] : played.moves) {
            settings.SetOptionActive(group, on);
        }
        settings.Save();
        ChatSettingGroupDto restarted = ChatSettingGroupDto::Load();
        for (ChatSettingGroupDto* record : {&settings, &restarted}) {
            // The cases make 1, 3 and 2 moves, so the printed count tells which one failed.
            EXPECT_EQ(record->IsChatTypeActive(ChatType::Guild), played.guildShown) << played.moves.size();
            EXPECT_EQ(record->IsChatTypeActive(ChatType::GuildSystem), played.guildShown)
                << played.moves.size();
            EXPECT_EQ(record->IsChatTypeActive(ChatType::Whisper), played.whisperShown)
                << played.moves.size();
        }
    }
}

}  // namespace
}  // namespace ember
