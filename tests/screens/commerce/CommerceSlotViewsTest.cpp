/*
 * Checks the market's row views one by one, built straight from their templates under the canvas,
 * without the panel that lists them. The fixture makes one sale row, and the tests act on rows
 * through their setters, run the clock with Step or StepSeconds where time matters, and read the
 * labels back by node name as plain text. The sale row's countdown is followed over time, the name
 * and price are compared across three row types, and the detail button is pressed through its
 * click signal.
 */
#include <gmock/gmock.h>

#include "core/texts/Localization.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "screens/commerce/CommerceSlotViews.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/panels/UICanvas.h"

namespace ember {
namespace {

constexpr TextId WAITING_TEXT{15604};
constexpr TextId SECONDS_LEFT_TEXT{22343};
constexpr TextId ON_SALE_TEXT{22344};

class CommerceSlotViewsTest : public SessionTest {
protected:
    CommerceSlotViewsTest() {
        UseShippedTables();
        MakePopupManagers();
        Step();
        row = Templates::Instantiate<ViewCommerceSaleProductSlot>("ViewCommerceSaleProductSlot",
                                                                  &UICanvas::Instance().GetNode());
    }

    std::string Standby() const { return TextOf(*row, "_textStandby"); }

    static std::string TextOf(Component& slot, const char* name) {
        return Ref(slot.GetNode().FindDescendant(name)->GetComponent<Text>())->PlainText();
    }

    template <class Slot>
    static Slot& Make(const char* templateName) {
        return *Templates::Instantiate<Slot>(templateName, &UICanvas::Instance().GetNode());
    }

    /// Names and prices a row and reads back what it shows of them.
    template <class Slot>
    static std::pair<std::string, std::string> NameAndPrice(Slot& slot) {
        // The setters chain, so a slot type passed in here has to return something from each that
        // carries the next one.
        slot.SetTextName("Ore").SetTextPrice("1,200").SetActive(true);
        return {TextOf(slot, "_textName"), TextOf(slot, "_textPrice")};
    }

    ViewCommerceSaleProductSlot* row = nullptr;
};

TEST_F(CommerceSlotViewsTest, TheStandbyCountsDownEachSecondToTheSale) {
    row->SetRoutineStandbyTime(true, TimeSpan::FromSeconds(90));
    Step();
    EXPECT_EQ(Standby(), Localization::Dev(SECONDS_LEFT_TEXT, 90));
    StepSeconds(1);
    EXPECT_EQ(Standby(), Localization::Dev(SECONDS_LEFT_TEXT, 89));
    // The label stands at 89, so 90 more seconds run one past the end and must leave the sale
    // text, not a negative count.
    StepSeconds(90);
    EXPECT_EQ(Standby(), Localization::Dev(ON_SALE_TEXT));
}

TEST_F(CommerceSlotViewsTest, NoTimeLeftIsOnSaleAtOnceAndAStoppedStandbyWaits) {
    // With the time left out, the default counts as none left, so a single step is enough for the
    // sale text.
    row->SetRoutineStandbyTime(true);
    Step();
    EXPECT_EQ(Standby(), Localization::Dev(ON_SALE_TEXT));
    // Started and stopped with no step between. Were the countdown still alive, two seconds later
    // the label would read about 28 instead of the waiting text.
    row->SetRoutineStandbyTime(true, TimeSpan::FromSeconds(30));
    row->SetRoutineStandbyTime(false);
    StepSeconds(2);
    EXPECT_EQ(Standby(), Localization::Dev(WAITING_TEXT));
}

TEST_F(CommerceSlotViewsTest, AHiddenRowStartsNoCountdown) {
    // No countdown writes this word, so finding it unchanged shows that the hidden row wrote
    // nothing at all.
    row->SetTextStandby("kept");
    row->SetActive(false);
    row->SetRoutineStandbyTime(true, TimeSpan::FromSeconds(30));
    StepSeconds(2);
    EXPECT_EQ(Standby(), "kept");
}

TEST_F(CommerceSlotViewsTest, EveryRowShowsItsNameAndPrice) {
    const std::pair<std::string, std::string> shown{"Ore", "1,200"};
    EXPECT_EQ(NameAndPrice(Make<ViewCommerceProductSlot>("ViewCommerceProductSlot")), shown);
    EXPECT_EQ(NameAndPrice(*row), shown);
    EXPECT_EQ(NameAndPrice(Make<ViewCommerceHistoryProductSlot>("ViewCommerceHistoryProductSlot")), shown);
}

TEST_F(CommerceSlotViewsTest, AListedRowsDetailRunsOnlyTheLastHandlerAndNoneForNull) {
    ViewCommerceProductSlot& product = Make<ViewCommerceProductSlot>("ViewCommerceProductSlot");
    Button& detail = *Ref(product.GetNode().FindDescendant("_buttonDetail")->GetComponent<Button>());
    int first = 0;
    int last = 0;
    // The second handler replaces the first: one click leaves the counts at 0 and 1, where a
    // setter that added handlers would give 1 and 1.
    product.SetOnClickDetail([&first] { ++first; }).SetOnClickDetail([&last] { ++last; });
    detail.clicked.Emit();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 1);

    product.SetOnClickDetail(nullptr);
    detail.clicked.Emit();
    EXPECT_EQ(last, 1);
}

}  // namespace
}  // namespace ember
