#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Errors.h"
#include "tables/shared/ChatRows.h"
#include "tables/shared/GameStatusRows.h"
#include "tables/shared/HotTimeRows.h"
#include "tables/shared/LegacyDataVer.h"
#include "tables/shared/PresetRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/WingRows.h"

namespace ember::vantel {
namespace {

using testing::ElementsAre;

class SharedStaticDataWrapperTest : public testing::Test {
protected:
    SharedStaticDataWrapper shared;
};

TEST_F(SharedStaticDataWrapperTest, HasEveryKeyOnceAndReadsAsEmptyUntilLoaded) {
    const std::vector<std::string> keys = shared.Keys();

    EXPECT_EQ(keys.size(), 266u);
    EXPECT_EQ(std::set(keys.begin(), keys.end()).size(), keys.size());
    for (const std::string& key : keys) {
        EXPECT_FALSE(shared.Find(key)->IsLoaded()) << key;
    }
    EXPECT_TRUE(shared.presetData.empty());
    EXPECT_EQ(shared.gameStatus->queueLimitCount, 0);
}

TEST_F(SharedStaticDataWrapperTest, ReadsInheritedFieldsAndEnumerationsByNumber) {
    shared.Load("wingUpgradeData",
                R"([{"wingId": 7, "level": 2, "holdingEffecttTypes": [40, -1], "skillParams": [1.5]}])");

    const WingUpgradeData& row = shared.wingUpgradeData[0];
    EXPECT_EQ(row.wingId, 7);
    EXPECT_EQ(row.level, 2);
    EXPECT_THAT(row.holdingEffecttTypes,
                ElementsAre(SoulEffectType::MOD_WING_POWER, SoulEffectType::Undefined));
    EXPECT_THAT(row.skillParams, ElementsAre(1.5f));
}

TEST_F(SharedStaticDataWrapperTest, TablesOfOneRowTypeHoldTheirOwnRows) {
    shared.Load("hotTimeEvent", R"([{"stageValue": 18446744073709551615, "dayCheck": [true, false]}])");

    EXPECT_EQ(shared.hotTimeEvent[0].stageValue, std::numeric_limits<uint64_t>::max());
    EXPECT_THAT(shared.hotTimeEvent[0].dayCheck, ElementsAre(true, false));
    EXPECT_FALSE(shared.hotTime.IsLoaded());
}

TEST_F(SharedStaticDataWrapperTest, PublishedTablesMayCarryKeysAndValuesOfANewerClient) {
    shared.Load("gameStatus", R"({"novelty": [1], "serverState": 99, "queueLimitCount": 5})");

    EXPECT_EQ(shared.gameStatus->queueLimitCount, 5);
}

TEST_F(SharedStaticDataWrapperTest, AFailedLoadKeepsWhatTheTableHeld) {
    shared.Load("presetData", R"([{"id": 4}])");

    for (const char* json : {"", R"([{"id": 5}, {"id")", R"({"id": 5})", R"([{"id": 5}, {"id": "five"}])"}) {
        EXPECT_THROW(shared.Load("presetData", json), Error) << json;
        ASSERT_EQ(shared.presetData.size(), 1u);
        EXPECT_EQ(shared.presetData[0].id, 4);
    }
    EXPECT_THROW(shared.Load("PresetData", "[]"), KeyNotFoundError);
}

TEST_F(SharedStaticDataWrapperTest, OverwriteReplacesOnlyTheTablesThatTheNewerSetLoaded) {
    shared.Load("presetData", R"([{"id": 1}])");
    shared.Load("gameStatus", R"({"queueLimitCount": 5, "buildVersion": "1.0"})");
    {
        SharedStaticDataWrapper newer;
        newer.Load("gameStatus", R"({"queueLimitCount": 6})");
        shared.Overwrite(newer);
    }

    EXPECT_EQ(shared.gameStatus->queueLimitCount, 6);
    EXPECT_EQ(shared.gameStatus->buildVersion, "");
    EXPECT_EQ(shared.presetData.size(), 1u);
}

TEST_F(SharedStaticDataWrapperTest, ARowHeldOverAnyKindOfReloadStaysAsItWas) {
    shared.Load("chatFilterString", R"([{"filterStr": "first"}])");
    const ChatFilterString& first = shared.chatFilterString[0];

    shared.ReloadChatFilterString({{"second"}});
    const ChatFilterString& second = shared.chatFilterString[0];

    SharedStaticDataWrapper newer;
    newer.Load("chatFilterString", R"([{"filterStr": "third"}])");
    shared.Overwrite(newer);
    const ChatFilterString& third = shared.chatFilterString[0];

    shared.Load("chatFilterString", "[]");

    EXPECT_EQ(first.filterStr, "first");
    EXPECT_EQ(second.filterStr, "second");
    EXPECT_EQ(third.filterStr, "third");
    EXPECT_TRUE(shared.chatFilterString.empty());
}

TEST_F(SharedStaticDataWrapperTest, FindsRowsByPositionAndByField) {
    EXPECT_THROW(shared.presetData.Clamped(0), IndexOutOfRangeError);

    shared.Load("presetData", R"([{"id": 0, "minLevel": 9}, {"id": 1, "minLevel": 9}])");

    EXPECT_THROW(shared.presetData[-1], IndexOutOfRangeError);
    EXPECT_THROW(shared.presetData[2], IndexOutOfRangeError);
    EXPECT_EQ(shared.presetData.Clamped(-1).id, 0);
    EXPECT_EQ(shared.presetData.Clamped(2).id, 1);
    EXPECT_EQ(shared.presetData.Find(&PresetData::minLevel, 9), &shared.presetData[0]);
    EXPECT_EQ(shared.presetData.Find(&PresetData::id, 2), nullptr);
}

TEST_F(SharedStaticDataWrapperTest, TheFingerprintChangesWithTheRowsHeld) {
    EXPECT_EQ(LocalStaticDataWrapper().GetCrcHash(), 17);
    EXPECT_EQ(shared.GetCrcHash(), 17);

    shared.Load("presetData", "[]");
    EXPECT_EQ(shared.GetCrcHash(), 17);

    shared.Load("presetData", "[{}]");
    const int before = shared.GetCrcHash();
    shared.Load("presetData", "[{}]");
    EXPECT_NE(shared.GetCrcHash(), before);
}

TEST_F(SharedStaticDataWrapperTest, GivesTheVersionOfAGameTableByItsName) {
    shared.Load("legacyDataVer",
                R"({"itemInfoTableVersion": 9000000000, "localizationVersion": 3, "version": 4})");

    EXPECT_EQ(shared.legacyDataVer->GetTableVersion("ItemInfoTable"), 9000000000);
    for (const char* name : {"QuestInfoTable", "itemInfoTable", "Localization", ""}) {
        EXPECT_EQ(shared.legacyDataVer->GetTableVersion(name), 0) << name;
    }
}

}  // namespace
}  // namespace ember::vantel
