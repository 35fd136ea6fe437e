#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "player/records/PlayerRecords.h"
#include "player/save/SaveLoadManager.h"
#include "screens/spirit_blessing/UISpiritBlessingPopup.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* UPLOAD_URL = "/character/7/data/common/string";
constexpr double ANSWER_SECONDS = 1;

/// The tracking invitation, in both of its forms.
class UISpiritBlessingPopupTest : public PanelSessionTest<UISpiritBlessingPopup> {
protected:
    void Open(bool isReOpen) {
        PushPanel<UISpiritBlessingPopup>()->SetUI(isReOpen, [this] { ++calls; });
        Step();
    }

    static void Tap(std::string_view button) { Below(button)->GetComponent<Button>()->clicked.Emit(); }
    static bool IsOpen() { return UIPanelStackManager::Instance().Contains(Popup()); }

    int calls = 0;
};

TEST_F(UISpiritBlessingPopupTest, TheFirstOfferConfirmsAloneAndClosesWithoutACallBack) {
    PushPanel<UISpiritBlessingPopup>()->SetUI(false, {});
    Step();
    EXPECT_TRUE(IsShown("_ButtonConfirm"));
    EXPECT_FALSE(IsShown("_ButtonYES"));
    EXPECT_FALSE(IsShown("_ButtonNO"));
    EXPECT_TRUE(user->Records().userSubDataInfo.LastShowSpiritBlessingTime.has_value());

    Tap("_ButtonConfirm");
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(IsOpen());
}

TEST_F(UISpiritBlessingPopupTest, TheBackKeyLeavesItOpen) {
    Open(false);
    Input::InjectKey(Input::Key::Back);
    Step();
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(calls, 0);
}

TEST_F(UISpiritBlessingPopupTest, ARepeatedOfferRefusedClosesAndCallsBack) {
    Open(true);
    EXPECT_FALSE(IsShown("_ButtonConfirm"));
    Tap("_ButtonNO");
    Step();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(calls, 1);
}

TEST_F(UISpiritBlessingPopupTest, YesClosesOnlyOnceTheVisitIsUploaded) {
    Make<SaveLoadManager>();
    Open(true);
    network->Answer(UPLOAD_URL, R"({"saveToken":"next","integratedSaveCount":2})");
    Tap("_ButtonYES");
    EXPECT_TRUE(user->Records().userSubDataInfo.IsAttVisit);
    EXPECT_TRUE(IsOpen()) << "the upload is still on its way";

    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(network->Sent(UPLOAD_URL).empty());
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace ember
