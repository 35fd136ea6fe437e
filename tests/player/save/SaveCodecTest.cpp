/*
 * Pins the text format of the player's saved records and the rules for reading it back. Most tests
 * load JSON for one record type into the player state, then look at the records or write them out
 * again. A late-game save serves as the full example; short handwritten texts cover rows the
 * tables lack, absent fields and damage. A failed load leaves the records as they were and marks
 * the type as unreadable, which blocks saving it until a later load succeeds or the player is
 * cleared.
 */
#include "engine/json/JsonValue.h"
#include "engine/platform/Assets.h"
#include "player/UserInfoManager.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/contents/OpeningCheck.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/save/SaveCodec.h"
#include "session/save/SaveNames.h"
#include "tables/StageKinds.h"
#include "tables/rows/StageRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum LocalSaveDataType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SaveCodecTest : public PlayerTest {
protected:
    /// A save in which every field of every record has a value. It pins the format.
    static SaveTexts LateGame() {
        const auto save = Json::Parse<JsonObject>(Assets::Read("tests/late_game.json"));
        SaveTexts texts;
        for (const auto& [path, record] : save) {
            // Each record is written out again by the same JSON writer, so the byte comparisons do
            // not depend on how the asset file is laid out.
            texts[SaveNames::TypeOfDatabaseDataPath(path)] = Json::Write(record);
        }
        return texts;
    }

    void LoadLateGame() {
        for (const auto& [type, text] : LateGame()) {
            Load(type, text);
        }
    }

    void Load(LocalSaveDataType type, std::string_view json) {
        EXPECT_TRUE(state.LoadDataFromJson(type, json)) << EnumName(type) << ": " << json;
    }
};

TEST_F(SaveCodecTest, AllRecordsSurviveLoadAndSaveByteForByte) {
    const SaveTexts stored = LateGame();
    // Without this count, a record type missing from the asset would go untested unnoticed. A new
    // record type needs an entry in the asset and a new number here.
    ASSERT_EQ(stored.size(), 53u);

    LoadLateGame();
    // Loading a second time, over records that are already filled, shows that a load replaces
    // lists and maps and does not add to them.
    LoadLateGame();
    const auto reloaded = Reloaded();
    for (const auto& [type, text] : stored) {
        EXPECT_EQ(state.GetUserSaveData(type), text);
        EXPECT_EQ(reloaded->GetUserSaveData(type), text);
        EXPECT_TRUE(SaveCodec::IsValidData(records, type)) << EnumName(type);
    }
    // Loading and writing are not changes by the player, so they must mark nothing.
    EXPECT_THAT(services.marks, IsEmpty());
}

TEST_F(SaveCodecTest, TheLateGamesBossDollsSpendTheirPointsOnlyOnStatsThatABossDollTakes) {
    LoadLateGame();
    // An empty map would let the loops below pass without checking anything.
    ASSERT_GT(records.bossDollMap.size(), 0u);
    for (const auto& [type, doll] : records.bossDollMap) {
        for (const auto& [stat, points] : doll.StatMap) {
            EXPECT_GT(BossDollRules::GetBossDollStatValuePerStatLevel(stat), 0)
                << EnumName(type) << " " << EnumName(stat);
        }
    }
}

// A claim moves the guide on, so play never leaves a paid mission current; a player this far has ended it,
// and the contents that wait for its end are open.
TEST_F(SaveCodecTest, TheLateGameHasEndedTheGuideAndHasWhatWaitsForItsEnd) {
    LoadLateGame();
    EXPECT_TRUE(state.TrainingMissions().IsLastTrainingMission());
    EXPECT_EQ(records.curTrainingMission.MissionState, MissionStateType::ACTIVE);
    const OpeningCheck opening(state, false);
    for (const ContentsLockType type :
         {ContentsLockType::DEMONTOWN, ContentsLockType::SERVER_ARENA, ContentsLockType::FISHING_EVENT}) {
        EXPECT_TRUE(opening.IsOpen(type)) << EnumName(type);
    }
}

// A content's end goes back to this stage, and a boss stage is not one that a content may return to.
TEST_F(SaveCodecTest, TheLateGameFarmsAnOpenNormalAdventureStage) {
    LoadLateGame();
    const UserStageInfo& stages = records.userStageInfo;
    const std::optional<CommonGame::StageRows> farmed =
        CommonGame::FindStageRows(stages.PrevAdventureStageId);
    ASSERT_TRUE(farmed);
    EXPECT_EQ(farmed->ContentsType(), ThemeContentsType::ADVENTURE);
    EXPECT_FALSE(farmed->stage.IsBossStage);
    // The cleared stage looked up is the one that opens the farmed stage, not the farmed stage
    // itself.
    EXPECT_TRUE(stages.ClearStageSet.Contains(farmed->stage.ActivateStageId));
    EXPECT_LE(stages.PrevAdventureStageId, stages.LastAdventureStageId);
}

// A reference to a row that the tables lack becomes 0, while a map entry whose own id is unknown
// is dropped whole, as with dolls 1255 and HERO. Valid neighbours stay, and the load still
// succeeds.
TEST_F(SaveCodecTest, RowsThatTheTablesLackAreRefusedAsTheyAreRead) {
    Load(STAT, R"({"UserStatInfo":{"Promotion":10006},"AbilityMap":{"4":[{"StatId":10042},{"StatId":5}]}})");
    Load(MISSION, R"({"QuestInfo":{"CurQuestId":10341},"MissionResetTime":1,"MissionMap":{},)"
                  R"("CurTrainingMission":{"MissionId":10356,"MissionValue":10357,"MissionState":1}})");
    Load(DOLL, R"({"DollMap":{"1255":{"DollId":10257},"102":{"DollId":102}},"EquippedDollId":10260})");
    Load(BOSS_DOLL, R"({"3":{"DollId":10268},"2":{"DollId":201,"AbilityMap":{"0":[{"StatId":10281}]}}})");

    EXPECT_EQ(records.userStatInfo.Promotion, 0);
    const auto& lines = records.abilityMap.At(PromotionType{4});
    // The unknown stat leaves an empty line in place, so the line after it keeps its index.
    EXPECT_EQ(lines.at(0).StatId, 0);
    EXPECT_EQ(lines.at(1).StatId, 5);
    EXPECT_EQ(records.questInfo.CurQuestId, 0);
    EXPECT_EQ(records.curTrainingMission.MissionId, 0);
    // The mission's value goes with its id, or progress would be left over for a mission that no
    // longer exists.
    EXPECT_EQ(records.curTrainingMission.MissionValue, 0);
    EXPECT_FALSE(records.dollMap.Contains(1255));
    EXPECT_TRUE(records.dollMap.Contains(102));
    EXPECT_EQ(records.equippedDollId, 0);
    EXPECT_FALSE(records.bossDollMap.Contains(BossDollType::HERO));
    EXPECT_EQ(records.bossDollMap.At(BossDollType::RARE).AbilityMap.At(0).at(0).StatId, 0);
}

TEST_F(SaveCodecTest, WritesANewPlayer) {
    // The whole text is compared, which pins field order and number form too: Exp is written as
    // 0.0 but Level as 1.
    EXPECT_EQ(state.GetUserSaveData(STAT),
              R"({"UserStatInfo":{"SavedDBKey":0,"Level":1,"Exp":0.0,"Promotion":0,"AppearanceType":1,)"
              R"("UserStr":0,"UserDex":0,"UserLuk":0,"UserAgi":0,"UserPower":0.0,"StatUpgradeMap":{},)"
              R"("PresetList":[],"CharacterAwakeMap":{}},"AbilityMap":{}})");
    EXPECT_THAT(state.GetUserSaveData(SUB_DATA), testing::StartsWith(R"({"UserName":null,"AuthKey":null,)"));
    EXPECT_EQ(state.GetUserSaveData(BOSS_DOLL), "{}");
    EXPECT_EQ(state.GetUserSaveData(NONE), "null");

    EXPECT_TRUE(SaveCodec::IsValidData(records, PHANTOM));
    // A new player's records of these types do not count as valid yet. That does not stop them
    // from being written, as SUB_DATA above shows.
    for (const LocalSaveDataType type : {SUB_DATA, ITEM, DOLL, SKILL, MISSION, ACTIVITY_LOG, ETC}) {
        EXPECT_FALSE(SaveCodec::IsValidData(records, type)) << EnumName(type);
    }
}

// The same WEAPON key is written as a name in the player's equipment map and as 101 in a boss
// doll's. The form belongs to the map, not to the enumeration, so changing how the enumeration is
// written in general would break one of the two.
TEST_F(SaveCodecTest, SomeEnumerationKeysAreNamesAndOthersNumbers) {
    records.equippedEquipmentMap[ItemType::WEAPON] = 7;
    records.bossDollMap[BossDollType::RARE].EquippedItemMap[ItemType::WEAPON] = 8;

    EXPECT_THAT(state.GetUserSaveData(ITEM), HasSubstr(R"("EquippedEquipmentMap":{"WEAPON":7})"));
    EXPECT_THAT(state.GetUserSaveData(BOSS_DOLL), testing::StartsWith(R"({"2":{)"));
    EXPECT_THAT(state.GetUserSaveData(BOSS_DOLL), HasSubstr(R"("EquippedItemMap":{"101":8})"));
}

// The empty form follows the shape of each record: an object with its fields, a bare map, a list
// or a string.
TEST_F(SaveCodecTest, WritesEmptyForms) {
    EXPECT_EQ(PlayerState::GetUserEmptySaveData(DOLL),
              R"({"DollMap":null,"EquippedDollId":0,"DollCollectionMap":null})");
    EXPECT_EQ(PlayerState::GetUserEmptySaveData(RELIC), "{}");
    EXPECT_EQ(PlayerState::GetUserEmptySaveData(NEW_SOUL), "[]");
    EXPECT_EQ(PlayerState::GetUserEmptySaveData(DARK_POWER), R"("")");
}

TEST_F(SaveCodecTest, MissingFieldsAreZeroAndUnknownOnesArePassedOver) {
    // Starting from full records shows that absent fields are reset and do not keep their old
    // values.
    LoadLateGame();
    Load(STAT, R"({"AbilityMap":{},"UserStatInfo":{"UserStr":3,"Future":[1,{}]}})");
    Load(RUNE, R"({"EquippedRuneMap":{},"RuneMap":{"5":{"RuneId":9,"StatLevelMap":null}}})");
    Load(SUB_DATA, "{}");
    Load(RELIC, "null");

    EXPECT_EQ(records.userStatInfo.UserStr, 3);
    // An absent level reads as 0, not as the 1 that a new player starts with.
    EXPECT_EQ(records.userStatInfo.Level, 0);
    EXPECT_FALSE(records.runeMap.At(5).IsNew);
    EXPECT_THAT(records.runeCollectionMap.Keys(), IsEmpty());
    EXPECT_EQ(Json::Write(records.userSubDataInfo), Json::Write(UserSubInfo()));
    EXPECT_THAT(records.relicMap.Keys(), IsEmpty());
}

// Loading also repairs shape. Short level lists are filled with zeros to their fixed length, 9 for
// awakenings and 7 for special relics, and some saved values are not taken over as they stand.
TEST_F(SaveCodecTest, LoadingGivesRecordsTheirFixedShapes) {
    Load(STAT, R"({"AbilityMap":{},"UserStatInfo":{"CharacterAwakeMap":{"5":{"T":3,"AL":[1,2]}}}})");
    Load(SPECIAL_RELIC, R"({"dataMap":{"1":{"RelicLevels":[4,5,6]}}})");
    Load(BLACK_MARKET, R"({"ItemList":[{"Id":1},{"Id":0},{"Id":3}]})");
    Load(SKILL, R"({"SkillMap":{},"EquippedSkillsMap":{"0":[{"SkillId":0,"Index":4}]}})");
    Load(MISSION, R"({"MissionMap":{}})");
    Load(SUB_DATA, R"({"LastInstantPackageIndex":4})");

    EXPECT_THAT(records.userStatInfo.CharacterAwakeMap.At(PromotionType{5}).AbilityLevels,
                ElementsAre(1, 2, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(records.specialRelicDatabase.dataMap.At(1).RelicLevels, ElementsAre(4, 5, 6, 0, 0, 0, 0));
    // The entry with Id 0 is dropped, so Id 3 moves up from index 2 to index 1.
    EXPECT_EQ(records.blackMarketData.ItemList.at(1).Id, 3);
    // The saved Index of 4 is not kept; the slot reads 0, its place in the list.
    EXPECT_EQ(records.savedEquippedSkillMap.At(0).at(0).Index, 0);
    // Set even though the loaded text holds no training mission.
    EXPECT_TRUE(records.hasTrainingMission);
    EXPECT_EQ(records.userSubDataInfo.LastInstantPackageIndex, 0);
}

TEST_F(SaveCodecTest, ADamagedRecordChangesNothing) {
    // Covers a wrong kind of value, an empty text, a number beyond 32 bits, a bad key after a good
    // one, and a required map that is absent or null. The bad key comes second so that a half-read
    // map would show up.
    std::vector<std::pair<LocalSaveDataType, std::string>> damaged = {
        {STAGE, "null"},
        {STAGE, ""},
        {STAGE, R"({"PrevAdventureStageId":5,"ClearStageSet":{}})"},
        {NEW_SOUL, "[1,99999999999]"},
        {RELIC, R"({"1":{},"two":{}})"},
        {DOLL, R"({"EquippedDollId":3})"},
        {DOLL, R"({"DollMap":null})"},
        {ITEM, R"({"ExchangeItemList":[],"ItemMap":{},"EquipmentMap":{},"EquippedEquipmentMap":{},)"
               R"("CollectionMap":{"1":{"CollectionId":1}}})"},
    };
    const SaveTexts stored = LateGame();
    for (const auto& [type, text] : stored) {
        // Dropping the last character leaves every record type with broken JSON.
        damaged.emplace_back(type, text.substr(0, text.size() - 1));
    }

    LoadLateGame();
    // Each refusal below is expected, so its log output is silenced. The sink is global, and the
    // old one has to be put back at the end.
    const Log::Sink sink = Log::SetSink([](LogLevel, std::string_view) {});
    for (const auto& [type, text] : damaged) {
        EXPECT_FALSE(state.LoadDataFromJson(type, text)) << text;
        // Written through the codec directly, because GetUserSaveData throws for a type whose last
        // load failed.
        EXPECT_EQ(SaveCodec::Write(records, type), stored.at(type));
    }
    Log::SetSink(sink);
}

TEST_F(SaveCodecTest, AnUnreadableRecordCannotBeSavedOver) {
    EXPECT_FALSE(state.LoadDataFromJson(STAGE, "{"));
    EXPECT_FALSE(state.LoadDataFromJson(NONE, "{}"));
    // Only STAGE is listed. NONE is refused too, but it is no record that could be saved over.
    EXPECT_THAT(state.UnreadableRecords(), ElementsAre(STAGE));
    // Saving now would replace the stored stages with whatever memory holds, so the call throws.
    EXPECT_THROW(state.GetUserSaveData(STAGE), InvalidOperationError);

    Load(STAGE, "{}");
    // A successful load lifts the block.
    EXPECT_NO_THROW(state.GetUserSaveData(STAGE));
}

TEST_F(SaveCodecTest, ClearingLeavesNothingOfTheLastPlayer) {
    const SaveTexts fresh = SaveAll();
    LoadLateGame();
    // Leaves an unreadable type behind as well, so that clearing has more than filled records to
    // undo.
    EXPECT_FALSE(state.LoadDataFromJson(ETC, "{"));

    state.ClearUserData();
    EXPECT_EQ(SaveAll(), fresh);
    EXPECT_FALSE(records.hasTrainingMission);
}

TEST_F(SaveCodecTest, TheAuditToolLoadsByPath) {
    UserInfoManager& user = *Make<UserInfoManager>();
    const SaveTexts stored = LateGame();

    EXPECT_TRUE(user.DatabaseTool_LoadUserDataFromJson("doll", stored.at(DOLL)));
    // The plain load accepts the rune path and returns true but leaves the rune map empty; the All
    // variant below does fill it. A true result therefore does not prove that the records changed.
    EXPECT_TRUE(user.DatabaseTool_LoadUserDataFromJson("rune", stored.at(RUNE)));
    EXPECT_FALSE(user.DatabaseTool_GetUserData().dollMap.empty());
    EXPECT_TRUE(user.DatabaseTool_GetUserData().runeMap.empty());

    EXPECT_TRUE(user.DatabaseTool_LoadUserDataAllFromJson("rune", stored.at(RUNE)));
    EXPECT_FALSE(user.DatabaseTool_GetUserData().runeMap.empty());
    EXPECT_FALSE(user.DatabaseTool_LoadUserDataAllFromJson("unknown", "{}"));
}

}  // namespace
}  // namespace ember
