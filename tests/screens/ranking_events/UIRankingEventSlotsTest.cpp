/*
 * Exercises four ranking event row widgets by building each from a one-line layout, calling its
 * setters and reading the resulting nodes back by name. The tests check what a row displays, not
 * what it stores, so renaming a node such as "_crownObj" in a layout breaks them. Several tests
 * fill the same row more than once, because state left over from the previous content is a main
 * thing they look for.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/ranking_events/UIRankingEventSlots.h"
#include "tables/wording/GradeColors.h"
#include "tests/support/Flashes.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

class UIRankingEventSlotsTest : public UITest {
protected:
    // Builds a new tree on each call, and the helpers below look up "reward" in what is shown, so
    // a test calls this before any of them.
    UIRankingEventSeasonRewardSlot& Reward() {
        return *Show(R"(<Column><UIRankingEventSeasonRewardSlot name="reward"/></Column>)")
                    ->GetComponentsInChildren<UIRankingEventSeasonRewardSlot>()
                    .front();
    }

    static std::string RankText() {
        return Shown("reward").FindDescendant("_textNormalRank")->GetComponent<Text>()->GetText();
    }

    static bool IsActive(std::string_view name) { return Shown("reward").FindDescendant(name)->ActiveSelf(); }

    /// Which of the three podium badges show, as "100" for the first.
    static std::string Badges() {
        // One digit per child in child order, so a missing or extra badge also fails the
        // comparison through the string's length.
        std::string shown;
        for (const Node* badge : Shown("reward").FindDescendant("_goRankTop3")->Children()) {
            shown += badge->ActiveSelf() ? "1" : "0";
        }
        return shown;
    }
};

TEST_F(UIRankingEventSlotsTest, ARewardRowShowsItsPlacesWithTheBadgeOfItsFirstPlace) {
    struct Case {
        int minRank;
        int maxRank;
        const char* text;
        const char* badges;
        bool grade;
        bool normal;
    };
    // Bounds are zero-based and inclusive: {3, 9} reads "4~10", equal bounds collapse to one
    // number, and a maximum of -1 leaves the range open as "Others". The badge follows the lower
    // bound alone, so {1, 2} lights only the second one although it also covers third place.
    const Case cases[] = {{0, 0, "1", "100", true, false},
                          {1, 2, "2~3", "010", true, false},
                          {3, 9, "4~10", "000", false, true},
                          {10, -1, "Others", "000", false, true},
                          {1499, 1499, "1,500", "000", false, true}};
    // One row serves every case, so the step from {1, 2} to {3, 9} also proves that the badge and
    // "_grade" are switched off again.
    UIRankingEventSeasonRewardSlot& row = Reward();
    for (const Case& each : cases) {
        row.SetRankZeroBase(each.minRank, each.maxRank);
        EXPECT_EQ(RankText(), each.text) << each.minRank;
        EXPECT_EQ(Badges(), each.badges) << each.minRank;
        EXPECT_EQ(IsActive("_grade"), each.grade) << each.minRank;
        EXPECT_EQ(IsActive("_goNormalRank"), each.normal) << each.minRank;
    }
}

TEST_F(UIRankingEventSlotsTest, AMissionRowsReceiveButtonTakesOnlyTheLastAction) {
    Node* root = Show(R"(<Column><UIRankingEventMissionSlot name="mission"/></Column>)");
    UIRankingEventMissionSlot& row = *root->GetComponentsInChildren<UIRankingEventMissionSlot>().front();
    int first = 0;
    int second = 0;
    row.SetOnClick([&first] { ++first; }).SetOnClick([&second] { ++second; }).SetTextTitle("Clear 10 stages");
    row.SetTextGage("3/10").SetImageFillAmount(0.3f).SetActiveReceiveDone(false).SetActiveReceiveButton(true);
    Tap("button");
    // Had the second action been added to the first instead of replacing it, this one tap would
    // have raised both counters.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(WordsOf("_textGage"), "3/10");
}

TEST_F(UIRankingEventSlotsTest, ARankingRowCrownsTheFirstTintsByPlaceAndAnEmptyRowKeepsItsText) {
    Node* root = Show(R"(<Column><UIRankingEventRankingSlot name="ranking"/></Column>)");
    UIRankingEventRankingSlot& row = *root->GetComponentsInChildren<UIRankingEventRankingSlot>().front();
    const auto crowned = [root] { return root->FindDescendant("_crownObj")->ActiveSelf(); };
    const auto tint = [root] {
        return root->FindDescendant("_gradeImage")->GetComponent<Image>()->GetColor();
    };

    // Places count from 1 here, unlike the zero-based bounds of the reward row. The value 1234.6
    // tells rounding from truncation, which would give "1,234".
    row.SetUI(1, {.UserName = "Ash", .Value = 1234.6});
    EXPECT_TRUE(crowned());
    EXPECT_EQ(tint(), CommonUI::GetGradeColor(5));
    EXPECT_EQ(WordsOf("_textValue"), "1,235");
    EXPECT_EQ(row.Ranking(), 1);

    row.SetUI(4, {.UserName = "Bo", .Value = 7});
    EXPECT_FALSE(crowned());
    EXPECT_EQ(tint(), CommonUI::GetGradeColor(1));

    // The row still holds "Bo" from the call before, so the blank name below shows that emptying
    // clears it.
    row.SetEmpty(TextId{12265});
    const std::string notRanked = WordsOf("_textEmpty");
    EXPECT_FALSE(notRanked.empty());
    EXPECT_EQ(root->FindDescendant("_textName")->GetComponent<Text>()->GetText(), "");
    // Text id 0 means no new wording: the message set by the previous call has to stay.
    row.SetEmpty(TextId{0});
    EXPECT_EQ(root->FindDescendant("_textEmpty")->GetComponent<Text>()->GetText(), notRanked);
}

/// A row lights up once for a moment, and a reused row drops the light of the place that it showed.
TEST_F(UIRankingEventSlotsTest, ARankingRowsHighlightIsOneAndPassesAfterAMoment) {
    // Has to be longer than the flash lasts, or the check after the step would still find it.
    constexpr double PAST_THE_FLASH_SECONDS = 2;
    Node* root = Show(R"(<Column><UIRankingEventRankingSlot name="ranking"/></Column>)");
    UIRankingEventRankingSlot& row = *root->GetComponentsInChildren<UIRankingEventRankingSlot>().front();
    row.SetUI(2, {.UserName = "Ash"});
    row.ShowFx();
    row.ShowFx();
    EXPECT_EQ(ShownFlashes(*root), 1) << "shown twice";
    StepSeconds(PAST_THE_FLASH_SECONDS);
    EXPECT_EQ(ShownFlashes(*root), 0) << "after a moment";
    row.ShowFx();
    // No time is stepped between the flash and this call, so the light can only have gone because
    // the row was refilled.
    row.SetUI(7, {.UserName = "Bo"});
    EXPECT_EQ(ShownFlashes(*root), 0) << "another place";
    row.ShowFx();
    row.SetEmpty(TextId{0});
    EXPECT_EQ(ShownFlashes(*root), 0) << "an empty row";
}

TEST_F(UIRankingEventSlotsTest, AnEmptyPodiumPlaceShowsNothingWhateverItIsGiven) {
    Node* root = Show(R"(<Column><UIRankingEventPhaseSlot name="place"/></Column>)");
    UIRankingEventPhaseSlot& place = *root->GetComponentsInChildren<UIRankingEventPhaseSlot>().front();
    int opened = 0;
    place.SetUI(true, 1, 2, "Ash", "1,000", [&opened] { ++opened; });
    EXPECT_EQ(WordsOf("_textRank"), "2");
    root->FindDescendant("_buttonInfo")->GetComponentInChildren<Button>()->clicked.Emit();
    EXPECT_EQ(opened, 1);

    // Real values are passed along with false, so blank texts prove that the flag wins over them.
    place.SetUI(false, -1, 3, "Bo", "0", {});
    EXPECT_FALSE(root->FindDescendant("_goSpriteAvatarAnimator")->ActiveSelf());
    for (const char* text : {"_textRank", "_textName", "_textScore"}) {
        EXPECT_EQ(root->FindDescendant(text)->GetComponent<Text>()->GetText(), "") << text;
    }
    root->FindDescendant("_buttonInfo")->GetComponentInChildren<Button>()->clicked.Emit();
    // The count stays at 1 only if the action from the filled state was dropped.
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace ember
