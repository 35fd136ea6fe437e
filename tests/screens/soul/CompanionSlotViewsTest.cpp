/*
 * Checks the companion card and the wing effect row by creating each from markup, calling its
 * setters and reading back what is shown. The card is tested for its star count and its tap
 * action, the row for how it formats a value and a change of value.
 */
#include <algorithm>

#include "engine/widgets/Text.h"
#include "screens/soul/CompanionSlotViews.h"
#include "tests/support/UITest.h"
#include "ui/tweens/UITweens.h"

namespace ember {
namespace {

class CompanionSlotViewsTest : public UITest {
protected:
    ViewBeastDemonSlot& Card() {
        return *Show(R"(<ViewBeastDemonSlot name="card"/>)")->GetComponent<ViewBeastDemonSlot>();
    }

    static int StarsShown(const ViewBeastDemonSlot& card) {
        return static_cast<int>(
            std::ranges::count_if(card.GoStars, [](const Ref<Node>& star) { return star->ActiveSelf(); }));
    }
};

TEST_F(CompanionSlotViewsTest, AStarGradeShowsOneStarMoreThanItsNumberUpToTheRow) {
    ViewBeastDemonSlot& card = Card();
    const int all = static_cast<int>(card.GoStars.size());
    // The count shown is grade + 1, held between 0 and the number of star nodes: -1 gives 0, 2
    // gives 3, and five past the row still gives the full row.
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 1}, {2, 3}, {all - 1, all}, {all + 5, all}};
    for (const auto& [grade, shown] : cases) {
        card.SetStarGrade(grade);
        EXPECT_EQ(StarsShown(card), shown) << grade;
    }
}

TEST_F(CompanionSlotViewsTest, OnlyTheLastTapActionRunsAndNoneLeavesTheCardInert) {
    ViewBeastDemonSlot& card = Card();
    int first = 0;
    int second = 0;
    // Setting a second action replaces the first instead of adding to it.
    card.SetOnClickDetail([&] { ++first; }).SetOnClickDetail([&] { ++second; });
    card.OnClickDetail();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    card.SetOnClickDetail(nullptr);
    card.OnClickDetail();
    EXPECT_EQ(second, 1);
}

TEST_F(CompanionSlotViewsTest, AWingEffectRowShowsHundredthsAndColoursOnlyARise) {
    auto& row = *Show(R"(<ViewWingEffectSlot name="row"/>)")->GetComponent<ViewWingEffectSlot>();
    row.SetUI("Power", 0, "N1");
    EXPECT_EQ(WordsOf("_textVaiue"), "");
    EXPECT_FALSE(Shown("_textDiff").GetComponent<UITweenPosition>()->Enabled());
    row.SetUI("Power", 250, "N1");
    EXPECT_EQ(WordsOf("_textVaiue"), "2.5");
    // With "N0" the 7 stands as it is, while "N1" shows 250 as 2.5.
    row.SetUI("Power", 7, "N0");
    EXPECT_EQ(WordsOf("_textVaiue"), "7");

    row.SetUI("Power", 250, 250, "N1");
    // GetText keeps the colour tag, so an unchanged value can be told from a risen one by the raw
    // string.
    EXPECT_EQ(Shown("_textDiff").GetComponent<Text>()->GetText(), "2.5");
    row.SetUI("Power", 250, 300, "N1");
    EXPECT_EQ(Shown("_textDiff").GetComponent<Text>()->GetText(), "<color=#61d78a>3.0</color>");
}

}  // namespace
}  // namespace ember
