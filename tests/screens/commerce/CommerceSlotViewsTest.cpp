#include <gmock/gmock.h>

#include "core/texts/Localization.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Text.h"
#include "screens/commerce/CommerceSlotViews.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "ui/panels/UICanvas.h"

namespace ember {
namespace {

constexpr TextId WAITING_TEXT{15604};
constexpr TextId SECONDS_LEFT_TEXT{22343};
constexpr TextId ON_SALE_TEXT{22344};

class CommerceSlotViewsTest : public SessionTest {
protected:
    CommerceSlotViewsTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        LoadShippedTables();
        MakePopupManagers();
        Step();
        row = Templates::Instantiate<ViewCommerceSaleProductSlot>("ViewCommerceSaleProductSlot",
                                                                  &UICanvas::Instance().GetNode());
    }

    std::string Standby() const {
        return Ref(row->GetNode().FindDescendant("_textStandby")->GetComponent<Text>())->PlainText();
    }

    ViewCommerceSaleProductSlot* row = nullptr;
};

TEST_F(CommerceSlotViewsTest, TheStandbyCountsDownEachSecondToTheSale) {
    row->SetRoutineStandbyTime(true, TimeSpan::FromSeconds(90));
    Step();
    EXPECT_EQ(Standby(), Localization::Dev(SECONDS_LEFT_TEXT, 90));
    StepSeconds(1);
    EXPECT_EQ(Standby(), Localization::Dev(SECONDS_LEFT_TEXT, 89));
    StepSeconds(90);
    EXPECT_EQ(Standby(), Localization::Dev(ON_SALE_TEXT));
}

TEST_F(CommerceSlotViewsTest, NoTimeLeftIsOnSaleAtOnceAndAStoppedStandbyWaits) {
    row->SetRoutineStandbyTime(true);
    Step();
    EXPECT_EQ(Standby(), Localization::Dev(ON_SALE_TEXT));
    row->SetRoutineStandbyTime(true, TimeSpan::FromSeconds(30));
    row->SetRoutineStandbyTime(false);
    StepSeconds(2);
    EXPECT_EQ(Standby(), Localization::Dev(WAITING_TEXT));
}

TEST_F(CommerceSlotViewsTest, AHiddenRowStartsNoCountdown) {
    row->SetTextStandby("kept");
    row->SetActive(false);
    row->SetRoutineStandbyTime(true, TimeSpan::FromSeconds(30));
    StepSeconds(2);
    EXPECT_EQ(Standby(), "kept");
}

}  // namespace
}  // namespace ember
