/*
 * Checks which stages, promotions and raids StageStartRules lets a player start, and which it
 * proposes next. AddTheme builds themes of two chained stages whose ids follow from the theme id,
 * and the tests open or close them through the cleared set, the level and the promotion in the
 * records. A successful start shows up as a StageSelectEventData in the selected list, and a
 * refusal as a false result, an error value or a notice. The last two tests cover the CommonGame
 * lookups for raid rewards and stage pictures.
 */
#include "player/rules/contents/OpeningCheck.h"
#include "player/rules/stages/StageStartRules.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/rows/DungeonRows.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/StageRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum ThemeContentsType;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class StageStartRulesTest : public PlayerTest {
protected:
    static void ClearThemes() {
        // Tests that search across all themes call this first, since other rows could offer an
        // earlier match.
        ReplaceRows(TableManager::StageInfoTable(), {});
        ReplaceRows(TableManager::ThemeInfoTable(), {});
    }

    /// Theme 7 gets the stages 71 and 72, and the second needs the first.
    static void AddTheme(int64_t id, ThemeContentsType type, int difficulty = 1) {
        PutRows(TableManager::ThemeInfoTable(),
                {{.Id = id, .ThemeContentsType = type, .Difficulty = difficulty}});
        PutRows(TableManager::StageInfoTable(),
                {{.Id = id * 10 + 1, .ThemeId = id, .StageNo = 1},
                 {.Id = id * 10 + 2, .ThemeId = id, .StageNo = 2, .ActivateStageId = id * 10 + 1}});
    }

    StageStartRules& starts = state.StageStarts();
    // A reference into the player's record, so assigning a set to it changes what the rules see at
    // the next call.
    OrderedSet<int64_t>& cleared = records.userStageInfo.ClearStageSet;
    const std::vector<StageSelectEventData>& selected = services.Collect<StageSelectEventData>();
};

TEST_F(StageStartRulesTest, AStageWaitsForTheOneBeforeItAndOnlyDungeonsLeadOn) {
    AddTheme(1, ADVENTURE);
    AddTheme(2, DARK_TOWER);
    EXPECT_FALSE(starts.CanStartStage(0));
    EXPECT_TRUE(starts.CanStartStage(21));
    EXPECT_FALSE(starts.CanStartStage(22));
    // Stage 22 exists but is still locked, so there is nothing to lead on to.
    EXPECT_EQ(starts.GetNextStageId(21), 0);

    cleared = {11, 21};
    // With 21 cleared, 22 is open and follows it, while 22 is the last of its theme. Stage 12 is
    // open as well, but the adventure does not lead on through this call.
    EXPECT_EQ(starts.GetNextStageId(21), 22);
    EXPECT_EQ(starts.GetNextStageId(22), 0);
    EXPECT_EQ(starts.GetNextStageId(11), 0);
}

TEST_F(StageStartRulesTest, TheNextChallengeLiesAheadInThisDifficultyOrAnywhereInAHigherOne) {
    ClearThemes();
    AddTheme(5, GOLD_DUNGEON, 2);
    AddTheme(1, RUNE_DUNGEON, 3);
    AddTheme(6, SIEGE, 2);
    AddTheme(GameVariables::OldDungeonGoldThemeId, GOLD_DUNGEON, 2);
    AddTheme(7, EXP_DUNGEON, 2);
    AddTheme(8, EXP_DUNGEON, 1);

    // From theme 5 the search moves ahead within difficulty 2. It passes over the siege and the
    // old gold dungeon and reaches theme 7.
    EXPECT_EQ(starts.FindNextChellengeWithStageNo(51), 71);
    // Nothing of difficulty 2 is left after theme 7, so the search goes up to difficulty 3 and
    // takes theme 1, although its id is lower. Theme 8 is easier and is not proposed.
    EXPECT_EQ(starts.FindNextChellengeWithStageNo(72), 11);
    EXPECT_EQ(starts.FindNextSiegeWithStageNo(51), 61);

    // With both stages of theme 1 cleared, no challenge remains and the result is 0.
    cleared = {11, 12};
    EXPECT_EQ(starts.FindNextChellengeWithStageNo(72), 0);
}

TEST_F(StageStartRulesTest, TheThemeBossPlanStartsAtTheLowestThatIsOpen) {
    ClearThemes();
    // The themes are added from the highest id down, so a plan that took the first row added would
    // start at 31 and fail.
    for (const int64_t themeId : {3, 2, 1}) {
        AddTheme(themeId, THEME_BOSS);
    }
    EditRow(TableManager::ThemeInfoTable(), 1, [](auto& theme) { theme.IsLock = true; });
    cleared = {31};

    const ThemeBossAutoBattleInfo plan = starts.GetThemeBossAutoBattleInfo();
    // Theme 1 is locked, which makes 21 the lowest open stage. The three available stages are 21,
    // 31 and 32: 32 is open because 31 is cleared, while 22 still waits for 21.
    EXPECT_EQ(plan.startStageId, 21);
    EXPECT_EQ(plan.availableStageCount, 3);
}

TEST_F(StageStartRulesTest, APromotionNeedsItsLevelAndStartsItsStage) {
    ClearThemes();
    AddTheme(1, PROMOTION);
    ReplaceRows(TableManager::PromotionInfoTable(), {});
    PutRows(TableManager::PromotionInfoTable(),
            {{.Id = 101, .PromotionNo = 0}, {.Id = 102, .PromotionNo = 1, .ActivateLevel = 10}});
    records.userStatInfo.Promotion = 101;

    int64_t nextId = 0;
    // Level 10 is needed for promotion number 1. The stage check must refuse for the same reason,
    // as stage 11 has no earlier stage to wait for.
    EXPECT_FALSE(starts.CanStartPromotionStage(nextId));
    EXPECT_FALSE(starts.CanStartStage(11));

    records.userStatInfo.Level = 10;
    // Reaching the level exactly is enough. The call also fills nextId, which StartPromotionStage
    // needs, so the order matters.
    EXPECT_TRUE(starts.CanStartPromotionStage(nextId));
    EXPECT_TRUE(starts.CanStartStage(11));
    starts.StartPromotionStage(nextId);
    // Promotion number 1 is played on the stage with StageNo 1, which is 11.
    EXPECT_THAT(selected, ElementsAre(Field(&StageSelectEventData::StageId, 11)));

    records.userStatInfo.Promotion = 102;
    // Row 102 is the last promotion, so there is none to move on to and the start ends in a notice
    // without another stage being selected.
    EXPECT_FALSE(starts.CanStartPromotionStage(nextId));
    starts.StartPromotionStage(nextId);
    EXPECT_THAT(services.notices, ElementsAre(testing::HasSubstr("highest")));
}

TEST_F(StageStartRulesTest, ARaidStartsOnceItsContentIsOpen) {
    StartBossRaidErrorType error{};
    EXPECT_FALSE(starts.StartBossRaid(GameVariables::BossRaidStageId2, false, error));
    EXPECT_EQ(error, StartBossRaidErrorType::NOT_ACTIVATE);
    EXPECT_FALSE(starts.StartBossRaid(GameVariables::GuildBossRaidStageId1, false, error));
    // The error still held NOT_ACTIVATE from the call before, so a refused guild raid must write
    // NONE itself.
    EXPECT_EQ(error, StartBossRaidErrorType::NONE);
    EXPECT_THAT(selected, IsEmpty());

    // Having reached the opening stage itself is enough. The flag passed to StartBossRaid arrives
    // in the event as IsRetry.
    records.userStageInfo.LastAdventureStageId = OpeningStage::RAID_2;
    EXPECT_TRUE(starts.StartBossRaid(GameVariables::BossRaidStageId2, true, error));
    EXPECT_THAT(selected, ElementsAre(Field(&StageSelectEventData::IsRetry, true)));
}

TEST_F(StageStartRulesTest, ARaidPaysTheLowestLevelThatHoldsTheScore) {
    ReplaceRows(TableManager::RaidRewardInfoTable(), {});
    // The higher level comes first in the table, so the lookup can't rely on the order of the
    // rows.
    PutRows(TableManager::RaidRewardInfoTable(),
            {{.Id = 2, .BossRaidType = 1, .Level = 2, .Score = 200, .RewardId = 114, .RewardValue = 20},
             {.Id = 1, .BossRaidType = 1, .Level = 1, .Score = 100, .RewardId = 114, .RewardValue = 10}});

    // A level holds scores up to and including its own: 100 still pays level 1, and 101 pays level
    // 2. A score above all levels pays the highest, and 0 gives a reward of value 0 rather than
    // none.
    for (const auto& [score, value] : {std::pair{0, 0}, {100, 10}, {101, 20}, {999, 20}}) {
        EXPECT_EQ(CommonGame::GetBossRaidRewardValueByScore(BossRaidType::RAID_1, score)->rewardValue, value);
    }
    EXPECT_FALSE(CommonGame::GetBossRaidRewardValueByScore(BossRaidType::RAID_2, 1));
}

TEST_F(StageStartRulesTest, AStageWithoutPicturesTakesThoseOfItsTheme) {
    PutRows(TableManager::ThemeInfoTable(), {{.Id = 1, .TileResName = "sand", .BackgroundResName = "dunes"}});
    // A name of "0" counts as no picture, so the tile comes from the theme. The two names are
    // settled separately, and the stage keeps its own background.
    PutRows(TableManager::StageInfoTable(),
            {{.Id = 11, .ThemeId = 1, .TileResName = "0", .BackgroundResName = "oasis"}});

    const auto [tile, background] = CommonGame::GetBackgroundResName(11);
    EXPECT_EQ(tile, "sand");
    EXPECT_EQ(background, "oasis");
}

}  // namespace
}  // namespace ember
