/*
 * Checks small rules on summon rewards, themes, raid scores and record keys, each by setting a few
 * record fields or table rows and asking the rule again. The cases depend on order inside a test,
 * as each step builds on the state left by the one before.
 */
#include "player/rules/boss_raids/BossRaidRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/summons/SummonRules.h"
#include "tables/rows/StageRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using SharedChecksTest = PlayerTest;

TEST_F(SharedChecksTest, OnlyTheNextReachedSummonRewardCanBeClaimed) {
    // Sets both levels, then returns which of the levels 0 to 11 the rule would let the player
    // claim.
    const auto claimableLevels = [&](int reached, int rewarded) {
        records.userSubDataInfo.RuneGachaLevel = reached;
        records.userSubDataInfo.RewardRuneGachaLevel = rewarded;
        std::vector<int> levels;
        std::ranges::copy_if(std::views::iota(0, 12), std::back_inserter(levels), [&](int level) {
            return state.Summons().CanReceiveGachaLevelUpReward(GachaType::RUNE, level);
        });
        return levels;
    };

    // With 6 reached and 3 rewarded, 4 is claimable but 5 and 6 must wait their turn.
    EXPECT_THAT(claimableLevels(6, 3), testing::ElementsAre(4));
    EXPECT_THAT(claimableLevels(3, 3), testing::IsEmpty());
    // Level 11 is both next and reached here, yet it is still refused.
    EXPECT_THAT(claimableLevels(11, 10), testing::IsEmpty());
}

TEST_F(SharedChecksTest, AThemeOpensWithItsFirstStage) {
    constexpr int THEME = 8800;
    constexpr int64_t GATE = 880001;
    PutRows(TableManager::ThemeInfoTable(), {{.Id = THEME}});
    // A theme without any stage stays closed.
    EXPECT_FALSE(state.Stages().IsThemeActivate(THEME));

    PutRows(TableManager::StageInfoTable(), {{.Id = GATE + 1, .ThemeId = THEME, .ActivateStageId = GATE}});
    EXPECT_FALSE(state.Stages().IsThemeActivate(THEME));
    // The theme opens once the stage named by its first stage's ActivateStageId is cleared.
    records.userStageInfo.ClearStageSet.Add(GATE);
    EXPECT_TRUE(state.Stages().IsThemeActivate(THEME));

    // The lock wins even though the gate stage remains cleared.
    EditRow(TableManager::ThemeInfoTable(), THEME, [](auto& theme) { theme.IsLock = true; });
    EXPECT_FALSE(state.Stages().IsThemeActivate(THEME));
}

TEST_F(SharedChecksTest, EachRaidHasItsOwnScore) {
    records.userSubDataInfo.TodayBossRaidScore100 = 7;

    for (const BossRaidType type : EnumValues<BossRaidType>()) {
        // Only one score is set, so a type that read another raid's field would show 7 instead of
        // 0.
        EXPECT_EQ(state.BossRaids().GetTodayBossRaidScore(type), type == BossRaidType::RAID_100 ? 7 : 0);
    }
}

TEST_F(SharedChecksTest, TheNextKeyIsMovedPastEveryKeyInUse) {
    // Key 40 on a skill stone moves the next key to 41, and key 90 on an exchange item later moves
    // it to 91, so both kinds of record are scanned.
    records.skillStoneMap.Add(40, {.DBKey = 40});
    ExpectChangesMarked([&] { state.Items().InitSavedDBKey(); });
    EXPECT_EQ(records.userStatInfo.SavedDBKey, 41);

    records.exchangeItemList.push_back({.ExchangeDBKey = 41});
    ExpectNoChange([&] { state.Items().InitSavedDBKey(); });
    records.exchangeItemList.push_back({.ExchangeDBKey = 90});
    state.Items().InitSavedDBKey();
    EXPECT_EQ(records.userStatInfo.SavedDBKey, 91);
}

}  // namespace
}  // namespace ember
