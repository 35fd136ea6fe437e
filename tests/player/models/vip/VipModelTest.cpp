/*
 * Checks the VIP level, the buffs and daily rewards its table rows give, and how the level reaches
 * the user's stats. A level arrives either through SetVipLevel, which only raises it and raises an
 * event, or through the server's status, which is taken as it stands. Both feed the same static
 * state, from which the lookups by level, stat and buff type work. Most tests run on the small
 * LEVELS table, and the last one holds the shipped rows to a rule.
 */
#include <gtest/gtest.h>

#include <limits>

#include "player/UserInfoManager.h"
#include "player/models/vip/Vip.h"
#include "player/rules/buffs/BuffRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/VipRows.h"
#include "tables/types/StatType.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/events/UIEventManager.h"

namespace ember::Player {
namespace {

using vantel::BuffType;

// The status path of the session's character, 7.
constexpr const char* STATUS_URL = "/vip/7";
// Occurs in both daily bundles with different counts, which shows whose entry wins.
constexpr int GOLD_ITEM = 100;
// Occurs only in the group of bundle 1, so it is found for a level that pays that bundle.
constexpr int BLUE_GEM = 101;

/// Three levels; the second has two rows, whose buffs join the first row's, and a buff row past the table.
const vantel::ShippedSharedTables::JsonByKey LEVELS = {
    {"vipBuffData",
     R"([{"id": 0, "buffType": 0, "buffValues": [0.1]}, {"id": 1, "buffType": 1, "buffValues": [0.1]},
                        {"id": 2, "buffType": 0, "buffValues": [0.25]}, {"id": 3, "buffType": 0, "buffValues": [0.9]},
                        {"id": 4, "buffType": 2, "buffValues": []}])"},
    {"vipData", R"([{"id": 0, "level": 1, "buffIds": [0, 1], "dailyRewardMailBundleIds": [0],
                     "titleResName": "qx_ui_icon_vip_1"},
                    {"id": 1, "level": 2, "buffIds": [2, 3], "dailyRewardMailBundleIds": [0, 1]},
                    {"id": 2, "level": 2, "buffIds": [4, 5, 1]},
                    {"id": 3, "level": 3, "buffIds": [3]}])"},
    {"mailBundleData", R"([{"id": 0, "isGroup": false, "bundle": "{\"itemId\": 100, \"itemCount\": 5}"},
                           {"id": 1, "isGroup": true, "bundleGroup": "[{\"itemId\": 100, \"itemCount\": 9}, {\"itemId\": 101, \"itemCount\": 3}]"}])"},
};

// Counts the level events, so a test can tell a silent change from an announced one.
class VipModelTest : public SessionTest {
protected:
    VipModelTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables(LEVELS));
        // The cache is built from the shared rows and so has to follow SetShared.
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        MakePopupManagers();
        // Registered with the user as its owner. The user and the counter are initialised before
        // this body, though they are declared below.
        UIEventManager::Register(UIEventType::UPDATE_VIP_LEVEL, user.Get(), [this] { ++levelEvents; });
    }

    void AnswerStatus(int level, bool canReceive) {
        network->Answer(STATUS_URL, R"({"vipLevel": )" + std::to_string(level) + R"(, "canReceiveReward": )" +
                                        (canReceive ? "true" : "false") + "}");
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
    int levelEvents = 0;
};

TEST_F(VipModelTest, TheLevelOnlyRisesTellingOfItAndItsBuffsReachTheStats) {
    EXPECT_EQ(Vip::Level(), 0);
    EXPECT_TRUE(Vip::CanReceiveDailyReward());  // until the server tells
    Vip::SetVipLevel(2);
    EXPECT_EQ(Vip::Level(), 2);
    EXPECT_EQ(levelEvents, 1);
    // Level 2 has a gold buff of 0.25, which the stats hold as a percentage: 25.
    EXPECT_DOUBLE_EQ(user->Buffs().GetBuffEffectStatValue(StatType::GOLD_AMOUNT_UP), 25);

    // An equal level and two lower ones: none may change the level or send another event.
    for (const int level : {2, 1, 0}) {
        Vip::SetVipLevel(level);
    }
    EXPECT_EQ(Vip::Level(), 2);
    EXPECT_EQ(levelEvents, 1);
}

TEST_F(VipModelTest, TheServersStatusIsTakenAsItIsLowerOrNotAndTellsNoOne) {
    // Raises the level with one event, so the lower level from the server has something to replace
    // and the count below must stay at 1.
    Vip::SetVipLevel(3);
    AnswerStatus(1, false);
    Await(Vip::AsyncGetVipStatus());
    EXPECT_EQ(Vip::Level(), 1);
    EXPECT_FALSE(Vip::CanReceiveDailyReward());
    EXPECT_EQ(levelEvents, 1);
    // The stats follow the level the server gave, not the one held before.
    EXPECT_NEAR(user->Buffs().GetBuffEffectStatValue(StatType::GOLD_AMOUNT_UP), 10, 1e-4);

    // The refused answer names level 3, which must not be taken.
    network->Answer(STATUS_URL, R"({"successCode": 5, "vipLevel": 3})");
    Await(Vip::AsyncGetVipStatus());
    EXPECT_EQ(Vip::Level(), 1);
}

TEST_F(VipModelTest, TheClampedLevelsStayWithinTheTable) {
    struct Case {
        int level;
        int prev;
        int next;
        bool hasNext;
        bool hasAny;
    };
    // The table holds levels 1 to 3. Level 0 has both neighbours at 1, and level 3 keeps 3 as its
    // next. At level 1 the previous level stays 1, so a clamped neighbour may be the level itself.
    for (const Case c : {Case{0, 1, 1, true, false}, Case{1, 1, 2, true, true}, Case{2, 1, 3, true, true},
                         Case{3, 2, 3, false, true}}) {
        AnswerStatus(c.level, true);
        Await(Vip::AsyncGetVipStatus());
        EXPECT_EQ(Vip::PrevClampedLevel(), c.prev) << c.level;
        EXPECT_EQ(Vip::NextClampedLevel(), c.next) << c.level;
        EXPECT_EQ(Vip::HasNextVip(), c.hasNext) << c.level;
        EXPECT_EQ(Vip::HasAnyVip(), c.hasAny) << c.level;
    }
}

TEST_F(VipModelTest, ALevelsSecondRowAddsItsBuffsAndTheFirstOfATypeWins) {
    // The rows of level 2 list buffs 2, 3 and then 4, 5, 1. The buff table ends at position 4, so
    // 5 stops the second row and buff 1 behind it is not reached.
    const std::vector<const vantel::VipBuffData*>* buffs = Vip::GetBuffListByVipLevel(2);
    ASSERT_NE(buffs, nullptr);
    ASSERT_EQ(buffs->size(),
              3U);  // 2, 3, then 4 of the second row, which stops at the position past the table
    EXPECT_EQ(buffs->at(2)->id, 4);
    // Buffs 2 and 3 are both gold buffs with 0.25 and 0.9. The earlier one counts, and they are
    // not added up.
    EXPECT_FLOAT_EQ(Vip::GetBuffValueByLevelAndType(2, BuffType::GOLD_AMOUNT_UP), 0.25F);
    EXPECT_FLOAT_EQ(Vip::GetBuffValueByLevelAndType(2, BuffType::ITEM_CHANCE_UP), 0);  // no values
    EXPECT_FLOAT_EQ(Vip::GetBuffValueByLevelAndType(2, BuffType::EXP_UP), 0);
    // A level without rows gives 0 for a value and null for the list, so a caller must test the
    // list before using it.
    EXPECT_FLOAT_EQ(Vip::GetBuffValueByLevelAndType(7, BuffType::GOLD_AMOUNT_UP), 0);
    EXPECT_EQ(Vip::GetBuffListByVipLevel(7), nullptr);
}

TEST_F(VipModelTest, OnlyTheGoldExperienceAndDropStatsHaveABuffAndTheDeltaIsWhatTheLastLevelAdded) {
    Vip::SetVipLevel(1);
    EXPECT_FLOAT_EQ(Vip::GetBuffValueByStatType(StatType::GOLD_AMOUNT_UP), 0.1F);
    EXPECT_FLOAT_EQ(Vip::GetBuffValueByStatType(StatType::MOD_EXP_UP), 0.1F);
    EXPECT_FLOAT_EQ(Vip::GetBuffValueByStatType(StatType::NONE), 0);
    EXPECT_FLOAT_EQ(Vip::GetBuffValueDeltaByType(StatType::GOLD_AMOUNT_UP), 0.1F);  // level 0 has no row
    Vip::SetVipLevel(2);
    // The delta is the gain over the level below: 0.25 - 0.1 = 0.15.
    EXPECT_FLOAT_EQ(Vip::GetBuffValueDeltaByType(StatType::GOLD_AMOUNT_UP), 0.15F);

    // The mapping covers few stats and buffs. Whatever has no counterpart becomes Undefined in one
    // direction and NONE in the other.
    EXPECT_EQ(Vip::TryParsingByStatType(StatType::DROP_ITEM_CHANCE_UP), BuffType::ITEM_CHANCE_UP);
    EXPECT_EQ(Vip::TryParsingByStatType(StatType::NONE), BuffType::Undefined);
    EXPECT_EQ(Vip::TryParsingByBuffEffectToStatType(BuffType::EXP_UP), StatType::MOD_EXP_UP);
    EXPECT_EQ(Vip::TryParsingByBuffEffectToStatType(BuffType::TRADE_SHOP_PASS), StatType::NONE);
    EXPECT_EQ(Vip::TryParsingByBuffEffectToStatType(BuffType::Undefined), StatType::NONE);
}

TEST_F(VipModelTest, ALevelFromTheServerAtEitherEndOfTheNumbersFindsNoNeighbourRoundTheOtherEnd) {
    // The two rows sit at the lowest and highest int, so a neighbour found by wrapping round would
    // hit the other row.
    vantel::VantelStaticData::Get().SetShared(SharedTables({
        {"vipBuffData", R"([{"id": 0, "buffType": 0, "buffValues": [0.1]},
                            {"id": 1, "buffType": 0, "buffValues": [0.9]}])"},
        {"vipData", R"([{"id": 0, "level": -2147483648, "buffIds": [0]},
                        {"id": 1, "level": 2147483647, "buffIds": [1]}])"},
    }));
    // Neither level has a row just below it, so the delta is the whole buff. If the lowest level
    // wrapped, it would subtract 0.9 from 0.1 and give -0.8.
    const struct {
        int level;
        float delta;
    } cases[] = {{std::numeric_limits<int>::min(), 0.1F}, {std::numeric_limits<int>::max(), 0.9F}};

    for (const auto& c : cases) {
        AnswerStatus(c.level, true);
        Await(Vip::AsyncGetVipStatus());
        EXPECT_FALSE(Vip::HasNextVip()) << c.level;
        EXPECT_FLOAT_EQ(Vip::GetBuffValueDeltaByType(StatType::GOLD_AMOUNT_UP), c.delta) << c.level;
    }
}

TEST_F(VipModelTest, RowsAreFoundByLevelOrByPositionAndDailyRewardsByItem) {
    // Level 2 has the rows 1 and 2, and the lookup by level stops at the earlier one.
    EXPECT_EQ(Vip::GetVipDataByLevel(2)->id, 1);  // the first row of the level
    EXPECT_EQ(Vip::GetVipDataByLevel(0), nullptr);
    // Here the argument is a position from 0 to 3. Both -1 and 4, one past the last row, give
    // null.
    EXPECT_EQ(Vip::GetVipDataById(2)->id, 2);
    EXPECT_EQ(Vip::GetVipDataById(-1), nullptr);
    EXPECT_EQ(Vip::GetVipDataById(4), nullptr);
    EXPECT_EQ(Vip::GetVipSpriteByLevel(1), "qx_ui_icon_vip_1");
    EXPECT_EQ(Vip::GetVipSpriteByLevel(9), "");

    // The first entry of an item wins.
    EXPECT_EQ(Vip::GetMailBundleDtoByLevelAndId(2, GOLD_ITEM)->itemCount, 5);
    // Level 2 pays bundles 0 and 1, and the gem is found inside the group of the second.
    EXPECT_EQ(Vip::GetMailBundleDtoByLevelAndId(2, BLUE_GEM)->itemCount, 3);
    // Level 1 pays bundle 0 alone, which has no gem, and level 3 has no daily bundle at all. Both
    // give null.
    EXPECT_EQ(Vip::GetMailBundleDtoByLevelAndId(1, BLUE_GEM), nullptr);
    EXPECT_EQ(Vip::GetMailBundleDtoByLevelAndId(3, GOLD_ITEM), nullptr);
}

// A VIP whom the exchange lets in must also be let list something there.
TEST_F(VipModelTest, EveryShippedLevelThatOpensTheExchangeAllowsListings) {
    // Replaces the small table of the fixture with the shipped rows, since the rule concerns the
    // real data.
    vantel::VantelStaticData::Get().SetShared(SharedTables());
    int openLevels = 0;
    for (const vantel::VipData& row : SharedData().vipData) {
        if (Vip::GetBuffValueByVipLevel(row.level, BuffType::OPEN_EXCHANGE) > 0) {
            ++openLevels;
            EXPECT_GT(Vip::GetBuffValueByVipLevel(row.level, BuffType::EXCHANGE_MAX_REGISTER_COUNT), 0)
                << row.level;
        }
    }
    // Without this the test would also pass if no level opened the exchange and the loop had
    // checked nothing.
    EXPECT_GT(openLevels, 0);
}

}  // namespace
}  // namespace ember::Player
