/*
 * Fills single rows of the battle field ranking list and checks how they look and react. A row can
 * be filled in two ways, with a place and its data or as a "show more" row, and the tests refill
 * the same row because whatever the last filling left must go. The highlight depends on the place
 * set before it and fades by itself. The limit on "show more" is shared between rows, which is why
 * the scene has two.
 */
#include <vector>

#include "engine/base/Clock.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "player/rules/rankings/RankingData.h"
#include "screens/battle_field/UIBattleFieldRankingSlot.h"
#include "tables/wording/GradeColors.h"
#include "tests/support/UITest.h"
#include "ui/effects/UIFxRectangle.h"

namespace ember {
namespace {

/// Two rows of a battle field ranking list.
class UIBattleFieldRankingSlotTest : public UITest {
protected:
    UIBattleFieldRankingSlotTest() {
        Show(
            R"(<Column><UIBattleFieldRankingSlot name="first"/><UIBattleFieldRankingSlot name="second"/></Column>)");
        first = Shown("first").GetComponent<UIBattleFieldRankingSlot>();
        second = Shown("second").GetComponent<UIBattleFieldRankingSlot>();
    }

    // The badge is compared by colour, as the row keeps no grade that the tests could read.
    static Color BadgeColorOf(const UIBattleFieldRankingSlot& slot) {
        return slot.GetNode().FindDescendant("GradeImage")->GetComponent<Image>()->GetColor();
    }

    UIBattleFieldRankingSlot* first = nullptr;
    UIBattleFieldRankingSlot* second = nullptr;
};

TEST_F(UIBattleFieldRankingSlotTest, ARankRowShowsThePlaceNameAndValue) {
    struct Case {
        int rank;
        const char* text;
        bool crown;
        int grade;
    };
    // The first three places have grades 5, 4 and 3, and all others have 1. Only the first has the
    // crown, so the second case also checks that a reused row takes it off again. Ranks of 0 and
    // below read "-".
    const std::vector<Case> cases = {
        {1, "#1", true, 5},  {2, "#2", false, 4}, {3, "#3", false, 3},
        {4, "#4", false, 1}, {0, "-", false, 1},  {-2, "-", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        first->SetUI(c.rank, UserRankingData{.UserName = "Ash", .Value = 12345});
        EXPECT_EQ(WordsOf("RankingtText", &first->GetNode()), c.text);
        EXPECT_EQ(first->GetNode().FindDescendant("CrownObj")->ActiveSelf(), c.crown);
        EXPECT_EQ(BadgeColorOf(*first), CommonUI::GetGradeColor(c.grade));
        EXPECT_EQ(WordsOf("NameText", &first->GetNode()), "Ash");
        // The value is written plainly, without a separator for the thousands.
        EXPECT_EQ(WordsOf("StageText", &first->GetNode()), "12345");
        EXPECT_FALSE(first->GetNode().FindDescendant("moreObj")->ActiveSelf());
    }
}

TEST_F(UIBattleFieldRankingSlotTest, TheFourthPlacesHighlightHasAGradeOfItsOwn) {
    first->SetUI(4, UserRankingData{});
    first->ShowFx();
    const UIFxRectangle* effect = first->GetNode().GetComponentInChildren<UIFxRectangle>();
    ASSERT_NE(effect, nullptr);
    // The badge of the fourth place has grade 1, but its highlight has grade 2, so one cannot be
    // derived from the other.
    EXPECT_EQ(effect->TargetImage->GetColor(), CommonUI::GetGradeColor(2));
}

/// The highlights that a row shows.
int ShownHighlights(const UIBattleFieldRankingSlot& slot) {
    int shown = 0;
    for (const UIFxRectangle* effect : slot.GetNode().GetComponentsInChildren<UIFxRectangle>()) {
        // Highlights that are switched off may still hang below the row, so only the active ones
        // count.
        shown += effect->GetNode().ActiveInHierarchy() ? 1 : 0;
    }
    return shown;
}

/// A list's rows are reused as it scrolls: the highlight of a place goes with the place, not the row.
TEST_F(UIBattleFieldRankingSlotTest, ARowFilledAgainDropsTheHighlightOfWhatItShowedBefore) {
    first->SetUI(1, UserRankingData{});
    first->ShowFx();
    // A second call must not lay another highlight over the first.
    first->ShowFx();
    EXPECT_EQ(ShownHighlights(*first), 1) << "shown twice";
    first->SetUI(14, UserRankingData{});
    EXPECT_EQ(ShownHighlights(*first), 0) << "another place";
    first->ShowFx();
    first->SetUI([] {}, true);
    EXPECT_EQ(ShownHighlights(*first), 0) << "the show-more row";
}

/// A row lights up for a moment; it does not stay on.
TEST_F(UIBattleFieldRankingSlotTest, ARowsHighlightPassesAfterAMoment) {
    constexpr double PAST_THE_FLASH_SECONDS = 2;
    first->SetUI(2, UserRankingData{});
    first->ShowFx();
    // Makes sure that the highlight was on, since a row that never lit up would pass the last
    // check as well.
    ASSERT_EQ(ShownHighlights(*first), 1);
    StepSeconds(PAST_THE_FLASH_SECONDS);
    EXPECT_EQ(ShownHighlights(*first), 0);
}

TEST_F(UIBattleFieldRankingSlotTest, ShowMoreRunsAtOnceAndThenOnceASecondOnAnyRow) {
    int asked = 0;
    // Filled as a place first, so that the later filling has something to hide: rankObj must go
    // when moreObj comes.
    first->SetUI(3, UserRankingData{});
    first->SetUI([&] { ++asked; }, true);
    second->SetUI([&] { ++asked; }, true);
    EXPECT_TRUE(first->GetNode().FindDescendant("moreObj")->ActiveSelf());
    EXPECT_FALSE(first->GetNode().FindDescendant("rankObj")->ActiveSelf());
    first->OnClickShowMore();
    EXPECT_EQ(asked, 1);
    // Neither of these taps counts: the first row has just run, and the second row is held back by
    // the first one's tap.
    first->OnClickShowMore();
    second->OnClickShowMore();
    EXPECT_EQ(asked, 1);
    // The limit goes by the wall clock, not by the scene's steps. Exactly one second is enough.
    WallClock().Advance(TimeSpan::FromSeconds(1));
    second->OnClickShowMore();
    EXPECT_EQ(asked, 2);
}

TEST_F(UIBattleFieldRankingSlotTest, NoShowMoreRowWantedHidesTheRow) {
    // The action is given all the same, so the flag alone decides whether the row shows.
    first->SetUI([] {}, false);
    EXPECT_FALSE(first->GetNode().ActiveSelf());
}

TEST_F(UIBattleFieldRankingSlotTest, TheProfileButtonRunsOnlyTheLastAction) {
    std::vector<int> taps;
    first->SetUI(1, UserRankingData{});
    first->OnClickProfile([&] { taps.push_back(1); });
    // Replaces the first action instead of joining it, so a reused row does not open the profile
    // of someone it showed before.
    first->OnClickProfile([&] { taps.push_back(2); });
    Tap("_buttonProfile", &first->GetNode());
    // The braces make a list with the single element 2, not a list of two elements.
    EXPECT_EQ(taps, std::vector<int>{2});
}

}  // namespace
}  // namespace ember
