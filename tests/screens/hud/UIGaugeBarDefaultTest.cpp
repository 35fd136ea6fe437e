/*
 * Builds one gauge bar from markup for each test, drives it through its own methods, and reads the
 * outcome from the text, the images' fill amounts and the node's position. Instant results are
 * checked right after the call, while the trailing bar, the delayed fill and the shake need
 * simulated frames to be stepped first. The times stepped are chosen to land inside a phase of the
 * animation, so they belong together with the arguments passed to the gauge.
 */
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "screens/hud/UIGaugeBarDefault.h"
#include "tables/wording/ColorHelpers.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

class UIGaugeBarDefaultTest : public UITest {
protected:
    UIGaugeBarDefaultTest() {
        root = Show(R"(<Box height="44"><GaugeBarDefault name="gauge" anchor="top-edge"/></Box>)");
        gauge = Shown("gauge").GetComponent<UIGaugeBarDefault>();
    }

    float Fill(std::string_view name) { return Shown(name).GetComponent<Image>()->FillAmount(); }
    Vector2 Place() { return RectTransform::Of(gauge->GetNode()).AnchoredPosition(); }

    Node* root = nullptr;
    UIGaugeBarDefault* gauge = nullptr;
};

TEST_F(UIGaugeBarDefaultTest, TheTextShowsWholeGroupedValuesAndNoNegativeOnes) {
    struct Case {
        double cur;
        double max;
        const char* words;
    };
    // Values go to the nearest whole number, so 12.4 gives 12 and 4532.6 gives 4,533, but 0.3
    // gives 1 so that a living target never reads as zero. A maximum of 0 leaves the part after
    // the slash blank.
    for (const Case& c : {Case{12.4, 30, "12/30"}, Case{-5, 30, "0/30"}, Case{7, 0, "7/"},
                          Case{0, 264156, "0/264,156"}, Case{4532.6, 4533, "4,533/4,533"},
                          // A weakened boss with less than one hit point, standing and fallen.
                          Case{0.3, 0.3, "1/1"}, Case{0, 0.3, "0/1"}}) {
        gauge->SetUI(c.cur, c.max);
        EXPECT_EQ(WordsOf("GaugeText"), c.words);
    }
}

TEST_F(UIGaugeBarDefaultTest, AHiddenGaugeIgnoresValues) {
    gauge->SetUI(10, 30);
    gauge->GetNode().SetActive(false);
    gauge->SetUI(20, 30);
    gauge->GetNode().SetActive(true);
    EXPECT_EQ(WordsOf("GaugeText"), "10/30");
    EXPECT_FLOAT_EQ(gauge->FrontFill(), 1.f / 3);
}

// The text is written again only when a value changed, so it must still follow what changed while it hid.
TEST_F(UIGaugeBarDefaultTest, AHiddenTextShowsTheValuesSetMeanwhileOnceShown) {
    gauge->SetUI(10, 30);
    Node& text = Shown("GaugeText");
    text.SetActive(false);
    gauge->SetUI(20, 30);
    text.SetActive(true);
    gauge->UpdateGaugeText();
    EXPECT_EQ(WordsOf("GaugeText"), "20/30");
    // Goes back to the first value on purpose: if 10 were still remembered as the last one
    // written, this write would be skipped and 20/30 would stay.
    gauge->SetUI(10, 30);
    EXPECT_EQ(WordsOf("GaugeText"), "10/30");
}

TEST_F(UIGaugeBarDefaultTest, TheBarrierOverflowsOrSitsBehindTheBar) {
    // Health and barrier make 1100 of 1000, and the 100 beyond the maximum fills a tenth of the
    // front image. With 500 and 300 nothing overflows, so the back image reaches 0.8, the sum of
    // both.
    gauge->SetUI(800, 1000, 300);
    EXPECT_FLOAT_EQ(Fill("_imageFrontBarrier"), 0.1f);
    EXPECT_FLOAT_EQ(Fill("_imageBackBarrier"), 0);
    gauge->SetUI(500, 1000, 300);
    EXPECT_FLOAT_EQ(Fill("_imageFrontBarrier"), 0);
    EXPECT_FLOAT_EQ(Fill("_imageBackBarrier"), 0.8f);
    gauge->SetUI(500, 1000, 0);
    EXPECT_FLOAT_EQ(Fill("_imageBackBarrier"), 0);
}

TEST_F(UIGaugeBarDefaultTest, TheTrailingBarSlidesDownAfterAHit) {
    gauge->Init(100, 100);
    gauge->SetUI(40, 100);
    Step();
    EXPECT_GT(gauge->MiddleFill(), 0.9f);
    StepSeconds(5);
    // The trailing bar comes to rest close to the front fill of 0.4, within 0.40 to 0.42.
    EXPECT_NEAR(gauge->MiddleFill(), 0.41f, 0.01f);
}

TEST_F(UIGaugeBarDefaultTest, AFillWaitsThenCountsUpFromEmpty) {
    gauge->SetUI(50, 100);
    gauge->FillGauge(0.5f, 1, 1);
    // The old fill holds for the first 0.5 seconds. At 0.6 the count has just restarted from
    // empty, and at 1.6 it is complete.
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(gauge->FrontFill(), 0.5f);
    StepSeconds(0.2);
    EXPECT_LT(gauge->FrontFill(), 0.2f);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(gauge->FrontFill(), 1);
    EXPECT_EQ(WordsOf("GaugeText"), "100/100");
}

TEST_F(UIGaugeBarDefaultTest, AShakeAlternatesAndEndsInPlace) {
    const Vector2 start = Place();
    gauge->Shake(2, 0.1f, 2);
    StepSeconds(0.06);
    // The first offset is to the right, the next one downwards, each by the full strength of 2.
    EXPECT_FLOAT_EQ(Place().x, start.x + 2);
    StepUntil([&] { return Place().y < start.y; }, 0.06);
    EXPECT_FLOAT_EQ(Place().y, start.y - 2);
    Step(2);
    EXPECT_FLOAT_EQ(Place().x, start.x);
}

TEST_F(UIGaugeBarDefaultTest, TheTrailingBarIsATenthDarker) {
    gauge->SetGaugeColor(CustomColorType::YELLOW);
    const Color front = Shown("FrontImage").GetComponent<Image>()->GetColor();
    const Color middle = Shown("MiddleImage").GetComponent<Image>()->GetColor();
    EXPECT_FLOAT_EQ(middle.r, front.r - 0.1f);
    // Only the colour is darkened; the alpha stays full.
    EXPECT_FLOAT_EQ(middle.a, 1);
}

}  // namespace
}  // namespace ember
