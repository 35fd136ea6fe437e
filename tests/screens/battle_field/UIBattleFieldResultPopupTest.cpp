/*
 * Fills the result popup of a finished fight and checks its texts and the order in which its lines
 * appear. The monster's cache carries both the region for the title and the player's place, so the
 * ranking must be in the cache before SetUI reads it. Ordinary and world monsters have separate
 * caches, and the popup takes either.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "player/models/battle_field/BattleField.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/battle_field/UIBattleFieldResultPopup.h"
#include "tests/support/PanelSessionTest.h"

namespace ember {
namespace {

using Player::BattleField;
using Player::WorldBattleField;

/// The result of a fight on a water monster, filled as the fight's end fills it.
class UIBattleFieldResultPopupTest : public PanelSessionTest<UIBattleFieldResultPopup> {
protected:
    // Makes a fresh cache for each call, so no place carries over from an earlier case. Region 1
    // is water, which the title check relies on.
    static void Show(double score, int attackTime, int rank, double bonus, int region = 1) {
        vantel::BattleFieldMonsterDto dto;
        dto.region = region;
        dto.level = 7;
        auto cache = BattleField::BattleFieldMonsterCache::Of(dto, std::nullopt);
        vantel::BattleFieldRankingDto ranking;
        ranking.myRanking = vantel::BattleFieldRankingData(0, rank, 7, "");
        cache->UpdateRankingData(ranking);
        Popup().GetNode().SetActive(true);
        Popup().SetUI(1, score, attackTime, cache, bonus);
    }
};

TEST_F(UIBattleFieldResultPopupTest, TheScoreTimeAndPlaceReadAsThePlayerExpects) {
    struct Case {
        double score;
        int attackTime;
        int rank;
        double bonus;
        std::string scoreText;
        std::string timeText;
        std::string rankText;
    };
    // The score is cut down, 98.6 to 98, and a bonus is added only when it is not 0. The time
    // shows minutes and seconds without the hours: 3725 seconds are 1 hour, 2 minutes and 5
    // seconds, and read "02:05". Places count from 0, so 9 is "#10", while 10 and -1 are both
    // "Others".
    for (const Case& each :
         std::vector<Case>{{98.6, 59, 9, 0, "98", "00:59", "#10"},
                           {123456, 3725, 10, 15, "123,456 (<color=#61D78A>+15</color>)", "02:05", "Others"},
                           {5, 1, -1, 0, "5", "00:01", "Others"}}) {
        Show(each.score, each.attackTime, each.rank, each.bonus);
        EXPECT_EQ(Popup().Score(), std::floor(each.score));
        EXPECT_EQ(TextOf("_textScore"), each.scoreText);
        EXPECT_EQ(TextOf("_textAttackTime"), each.timeText);
        EXPECT_EQ(TextOf("_textRank"), each.rankText);
    }
    EXPECT_EQ(TextOf("titleText"), "Water Battlefield");
}

TEST_F(UIBattleFieldResultPopupTest, AMonsterOfAnUnknownRegionShowsItsResultUnderABareTitle) {
    // One number below the known regions and two above them. The name is left empty, so the title
    // keeps its leading space, and the rest of the result must still be filled in.
    for (const int region : {-1, 4, 1000}) {
        SCOPED_TRACE(region);
        Show(98.6, 59, 9, 0, region);
        EXPECT_EQ(TextOf("_textScore"), "98");
        EXPECT_EQ(TextOf("titleText"), " Battlefield");
    }
}

TEST_F(UIBattleFieldResultPopupTest, TheLinesShowOneByOneBeforeTheWayBack) {
    Show(10, 10, 0, 0);
    Step();
    EXPECT_FALSE(IsShown("scoreLine"));
    EXPECT_FALSE(IsShown("confirmRow"));
    // The score line is due within this first half second or so. The place and the confirm row are
    // there after 1.15 seconds in all, so the player sees the result before the way back.
    StepSeconds(0.55);
    EXPECT_TRUE(IsShown("scoreLine"));
    EXPECT_FALSE(IsShown("rankLine"));
    StepSeconds(0.6);
    EXPECT_TRUE(IsShown("rankLine"));
    EXPECT_TRUE(IsShown("confirmRow"));
}

TEST_F(UIBattleFieldResultPopupTest, AWorldMonstersResultShowsItsPlaceOrOutOfRankWhenTheRankingWasRefused) {
    vantel::WorldBattleFieldMonsterDto dto;
    dto.region = 2;
    dto.level = 4;
    const auto cache = WorldBattleField::WorldBattleFieldMonsterCache::Of(dto, std::nullopt);
    Popup().GetNode().SetActive(true);
    Popup().SetUI(1, 40, 30, cache, 0);
    // The cache has had no ranking yet, and the popup must cope with that.
    EXPECT_EQ(TextOf("_textRank"), "Others") << "no ranking came";
    vantel::WorldBattleFieldRankingDto ranking;
    ranking.myRanking = vantel::WorldBattleFieldRankingData();
    // The ranking is given a value on the line above, since its fields cannot be set before it
    // exists. Rank 2 then reads "#3".
    ranking.myRanking->rank = 2;
    cache->UpdateRankingData(ranking);
    // The popup is filled again after the cache has changed, so that the new place is shown.
    Popup().SetUI(1, 40, 30, cache, 0);
    EXPECT_EQ(TextOf("_textRank"), "#3");
    EXPECT_EQ(TextOf("titleText"), "Wind World Battlefield") << "the world's own battle field";
}

}  // namespace
}  // namespace ember
