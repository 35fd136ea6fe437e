#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/base/Errors.h"
#include "engine/json/JsonValue.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/DungeonRows.h"
#include "tables/shared/EgoRows.h"
#include "tables/shared/EventRows.h"
#include "tables/shared/GameStatusRows.h"
#include "tables/shared/GuildRows.h"
#include "tables/shared/HiddenTempleRows.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tables/shared/PresetRows.h"
#include "tables/shared/ShippedSharedTables.h"
#include "tables/shared/SpecialAppearanceRows.h"
#include "tables/shared/SummonEventRows.h"
#include "tests/support/SharedTables.h"

namespace ember::vantel {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Gt;
using testing::HasSubstr;
using testing::Le;
using testing::SizeIs;
using testing::ThrowsMessage;

TEST(ShippedSharedTablesTest, EveryTableLoadsStrictly) {
    const auto shared = ShippedSharedTables::Load();

    for (const std::string& key : shared->Keys()) {
        EXPECT_TRUE(shared->Find(key)->IsLoaded()) << key;
    }
}

TEST(ShippedSharedTablesTest, ATableWithoutAFileIsPublishedEmptyInItsForm) {
    const auto published = ShippedSharedTables::Publish({{"presetData", "[{}]"}});

    EXPECT_EQ(published.size(), SharedStaticDataWrapper().Keys().size());
    EXPECT_EQ(published.at("presetData"), "[{}]");
    EXPECT_EQ(published.at("soulData"), "[]");
    EXPECT_EQ(published.at("soulConstData"), "{}");
}

TEST(ShippedSharedTablesTest, AFaultNamesItsFileAndRow) {
    const struct {
        const char* key;
        const char* json;
        const char* where;
    } faults[] = {
        {"presetData", R"([{"id": 0}, {"minLvl": 1}])", "[1].minLvl"},
        {"presetData", R"([{"id": 0}, {"id": "one"}])", "[1].id"},
        {"localPush", R"([{"type": 99}])", "[0].type"},
        {"gameStatus", R"({"nontouchTimer": 30})", "nontouchTimer"},
        {"presetDatum", "[]", "no such shared table"},
    };

    for (const auto& fault : faults) {
        const std::string file = std::string("shared_tables/") + fault.key + ".json";
        EXPECT_THAT([&] { ShippedSharedTables::Load({{fault.key, fault.json}}); },
                    ThrowsMessage<Error>(AllOf(HasSubstr(file), HasSubstr(fault.where))));
    }
}

TEST(ShippedSharedTablesTest, StartUpFindsWhatItTakesForGranted) {
    constexpr size_t IDLE_STEPS = 5;
    constexpr float MOST_UNSAVED_SECONDS = 30;
    const auto shared = SharedTables();

    const GameStatus& status = *shared->gameStatus;
    EXPECT_GT(status.queueLimitCount, 0);
    EXPECT_GT(status.notReachableLimitSeconds, 0);
    for (const auto& steps : {status.nontouchTimer, status.emulatorNontouchTimer}) {
        EXPECT_THAT(steps, AllOf(SizeIs(IDLE_STEPS), Each(AllOf(Gt(0), Le(MOST_UNSAVED_SECONDS)))));
    }

    EXPECT_GT(shared->gameVariableData->saveDelayCnt, 0);
    EXPECT_GT(shared->gameVariableData->maxUserLevel, 1);
    EXPECT_NE(shared->presetData.Find(&PresetData::id, 0), nullptr);
    EXPECT_EQ(shared->tutorialOrder->tutorialOrders.at(0), 1);
    EXPECT_THAT(shared->adBirdConstData->rewardMailBundleIds, SizeIs(shared->adBirdConstData->maxCount));
}

TEST(ShippedSharedTablesTest, MailBundlesStandAtTheirIdAndEveryOneNamedExists) {
    const auto shared = SharedTables();

    int position = 0;
    for (const MailBundleData& row : shared->mailBundleData) {
        EXPECT_EQ(row.id, position++);
        EXPECT_NO_THROW(JsonValue::Parse(row.isGroup ? row.bundleGroup : row.bundle)) << row.id;
    }

    std::vector<int64_t> named = shared->adBirdConstData->rewardMailBundleIds;
    named.push_back(shared->mystericPowerConstData->rewardMailBundleId);
    named.push_back(shared->appTrackingApprovalRewardData->rewardMailBundleId);
    for (const AccessoryLimitBreakData& row : shared->accessoryLimitBreakData) {
        named.push_back(row.materialMailbundleId);
    }
    EXPECT_THAT(named, Each(AllOf(Gt(0), testing::Lt(position))));
}

// The ego dungeon clamps a server's age to the last debuff day, and a page of altars finds the page before
// it by its id: both read these tables by position.
TEST(ShippedSharedTablesTest, DebuffDaysAndAltarPagesStandAtTheirPositions) {
    const auto shared = SharedTables();

    ASSERT_FALSE(shared->createdTimeDebuffData.empty());
    int day = 0;
    for (const CreatedTimeDebuffData& row : shared->createdTimeDebuffData) {
        EXPECT_EQ(row.differenceDay, day++);
    }
    EXPECT_THAT(RowsOutOfPlace(shared->hiddenTempleWrapperData), testing::IsEmpty())
        << "hiddenTempleWrapperData";
}

// These fights count down from their table's limit, and the first frame below zero loses them.
TEST(ShippedSharedTablesTest, EveryFightCountedDownHasTimeToBeWon) {
    const auto shared = SharedTables();

    EXPECT_GT(shared->egoConstData->limitedTimeSeconds, 0) << "egoConstData";
    EXPECT_GT(shared->finalTowerConstData->limitedTimeSeconds, 0) << "finalTowerConstData";
    EXPECT_GT(shared->guildConstData->guildBossRaidLimitedTimeSeconds, 0) << "guildConstData";
    for (const SummonEventDungeonData& row : shared->summonEventDungeonData) {
        EXPECT_GT(row.timeLimitSeconds, 0) << "summonEventDungeonData " << row.id;
    }
}

// A special look is found by the character look it stands for, so no two stand for the same.
TEST(ShippedSharedTablesTest, EachSpecialLookStandsForItsOwnCharacterLook) {
    const auto shared = SharedTables();

    std::set<int> seen;
    for (const SpecialAppearanceData& row : shared->specialAppearanceData) {
        EXPECT_TRUE(seen.insert(row.appearanceType).second) << row.id;
    }
}

TEST(ShippedSharedTablesTest, ATestsOverridesStayItsOwn) {
    const auto changed = SharedTables({{"presetData", R"([{"id": 7}])"}});
    Edit(changed->presetData, [](auto& rows) { rows.push_back({.id = 8}); });
    Edit(changed->contentsLock, [](auto& lock) { lock.characterView = true; });

    EXPECT_EQ(changed->presetData[0].id, 7);
    EXPECT_EQ(changed->presetData[1].id, 8);
    EXPECT_TRUE(changed->contentsLock->characterView);
    EXPECT_FALSE(SharedTables()->contentsLock->characterView);
}

}  // namespace
}  // namespace ember::vantel
