/*
 * Drives one soul effect row through its three ways of being filled and reads back the name, the
 * value, the difference text and the arrow. SetUI with one value shows that value alone, SetUI
 * with two values shows the next one past the arrow, and SetDemonPowerUI adds the size of the
 * change and tints the arrow. The same row is filled again and again within a test, so what an
 * earlier call left behind is part of what is checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/appearance/ViewSoulEffectSlot.h"
#include "tables/wording/ColorHelpers.h"
#include "tests/support/UITest.h"
#include "ui/tweens/UITweens.h"

namespace ember {
namespace {

// A custom format whose values are shown as stored: 2 reads "2%", not "200%".
constexpr const char* PERCENT = "#,0.##%";
const Color BRIGHT_GREEN = Color::Parse("#61d78a");
const Color BRIGHT_RED = Color::Parse("#ff6464");

/// A row of two values and what it shows of them.
struct Comparison {
    double now;
    double next;
    const char* format;
    std::string value;
    std::string diff;
};

class ViewSoulEffectSlotTest : public UITest {
protected:
    ViewSoulEffectSlotTest() {
        Show(R"(<Column><ViewSoulEffectSlot name="row"/></Column>)");
        row = Shown("row").GetComponent<ViewSoulEffectSlot>();
    }

    // Returns the raw text, colour tags included, so that a comparison covers the colour as well
    // as the digits.
    static std::string Tagged(std::string_view name) { return Shown(name).GetComponent<Text>()->GetText(); }
    static bool ArrowShown() { return FindShown("_goArrow") != nullptr; }
    static Color ArrowTint() { return Shown("_goArrow").GetComponent<Image>()->GetColor(); }

    // Expects a visible arrow for each pair, even one without a change such as 12 and 12. The two
    // values are added to each message because the cases share one loop.
    static void ExpectShown(const Comparison& c) {
        EXPECT_EQ(WordsOf("_textName"), "Strength");
        EXPECT_EQ(WordsOf("_textVaiue"), c.value) << c.now << " " << c.next;
        EXPECT_EQ(Tagged("_textDiff"), c.diff) << c.now << " " << c.next;
        EXPECT_TRUE(ArrowShown()) << c.now << " " << c.next;
    }

    ViewSoulEffectSlot* row = nullptr;
};

TEST_F(ViewSoulEffectSlotTest, OnlyWholeNumberFormatsKeepTheStoredValue) {
    const struct {
        double value;
        const char* format;
        std::string shown;
    } cases[] = {
        {1500, "N0", "1,500"}, {1500, "N1", "15.0"}, {1500, PERCENT, "1,500%"}, {3560, PERCENT, "3,560%"},
        {2, PERCENT, "2%"},    {0, "N0", ""},        {0, PERCENT, ""},          {-5, "N0", ""},
    };
    // "N0" and the percent format show the number as stored, while "N1" reads it as hundredths:
    // 1500 becomes 15.0. Zero and negative values leave the value text empty but keep the name.
    for (const auto& c : cases) {
        row->SetUI("Strength", c.value, c.format);
        EXPECT_EQ(WordsOf("_textName"), "Strength");
        EXPECT_EQ(WordsOf("_textVaiue"), c.shown) << c.value << " " << c.format;
        EXPECT_EQ(WordsOf("_textDiff"), "");
        EXPECT_FALSE(ArrowShown());
    }
}

TEST_F(ViewSoulEffectSlotTest, TheOneValueRowGreysAndStillsTheDifference) {
    // Filling the row with two values first turns the arrow on, so the one-value call has
    // something to undo.
    row->SetUI("Strength", 10, 12, "N0");
    ASSERT_TRUE(ArrowShown());
    row->SetUI("Strength", 10, "N0");
    EXPECT_EQ(Shown("_textDiff").GetComponent<Text>()->GetColor(),
              CommonUI::GetCustomColor(CustomColorType::BRIGHT_GRAY));
    EXPECT_FALSE(Shown("_textDiff").GetComponent<UITweenPosition>()->Enabled());
    EXPECT_FALSE(ArrowShown());
}

TEST_F(ViewSoulEffectSlotTest, TheNextValueStandsPastTheArrowGreenWhenItRises) {
    const Comparison cases[] = {
        {10, 12, "N0", "10", "<color=#61d78a>12</color>"},
        {12, 10, "N0", "12", "10"},
        {12, 12, "N0", "12", "12"},
        {0, 500, PERCENT, "0%", "<color=#61d78a>500%</color>"},
        {250, 300, "N1", "2.5", "<color=#61d78a>3.0</color>"},
    };
    // Only a rise is coloured: 10 to 12 is green, while 12 to 10 and 12 to 12 stay untagged. With
    // "N1" both sides are divided by a hundred, so 250 and 300 read 2.5 and 3.0. A current value
    // of 0 is written out here as "0%", unlike in the one-value row.
    for (const Comparison& c : cases) {
        row->SetUI("Strength", c.now, c.next, c.format);
        ExpectShown(c);
    }
}

TEST_F(ViewSoulEffectSlotTest, TheChangeIsMarkedAndTintsTheArrow) {
    const struct {
        Comparison shown;
        Color tint;
    } cases[] = {
        {{10, 12, "N0", "10", "<color=#61d78a>12(▲2)</color>"}, BRIGHT_GREEN},
        {{12, 10, "N0", "12", "<color=#ff6464>10(▼2)</color>"}, BRIGHT_RED},
        // One side of nothing is still a change to show.
        {{500, 0, PERCENT, "500%", "<color=#ff6464>0%(▼500%)</color>"}, BRIGHT_RED},
        {{0, 500, PERCENT, "0%", "<color=#61d78a>500%(▲500%)</color>"}, BRIGHT_GREEN},
        {{3560, 3860, PERCENT, "3,560%", "<color=#61d78a>3,860%(▲300%)</color>"}, BRIGHT_GREEN},
        // No change leaves the arrow as the last change tinted it.
        {{1500, 1500, "N0", "1,500", "1,500"}, BRIGHT_GREEN},
    };
    // The order of the cases matters: the last one has no change and expects the green left by the
    // rise from 3560 to 3860 just before it.
    for (const auto& [shown, tint] : cases) {
        row->SetDemonPowerUI("Strength", shown.now, shown.next, shown.format);
        ExpectShown(shown);
        // Stops the test when the arrow is hidden, since the tint is read from the shown arrow's
        // image.
        ASSERT_TRUE(ArrowShown());
        EXPECT_EQ(ArrowTint(), tint) << shown.now << " " << shown.next;
    }
}

TEST_F(ViewSoulEffectSlotTest, AChangeBetweenNothingsIsTheNameAlone) {
    // Starts from a real change so that the difference and the arrow are on show and must be
    // cleared by the pair of zeros.
    row->SetDemonPowerUI("Strength", 10, 12, "N0");
    for (const char* format : {"N0", PERCENT}) {
        row->SetDemonPowerUI("Strength", 0, 0, format);
        EXPECT_EQ(WordsOf("_textName"), "Strength");
        EXPECT_EQ(WordsOf("_textVaiue"), "");
        EXPECT_EQ(WordsOf("_textDiff"), "");
        EXPECT_FALSE(ArrowShown());
    }
}

}  // namespace
}  // namespace ember
