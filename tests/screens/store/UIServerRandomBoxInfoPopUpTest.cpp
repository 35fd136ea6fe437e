#include <gmock/gmock.h>

#include "core/input/InputManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "player/UserInfoManager.h"
#include "player/models/orbs/Orb.h"
#include "player/rules/items/ItemRules.h"
#include "screens/results/UIBulkGridResultPopup.h"
#include "screens/store/UIServerRandomBoxInfoPopUp.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/LogSourceType.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIManagedPanel.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

/// The common orb box as it ships: the eight common orbs, one chance in eight each.
constexpr int64_t ORB_BOX = 20270;
constexpr int64_t MYSTIC_ORB_BOX = 20273;
/// A box that the server counts, but chooses rather than draws.
constexpr int64_t CAGE = 20233;
constexpr const char* OPEN_URL = "/currency/7/open/box/";
constexpr const char* OPENED = R"({"rewardBundles":[{"itemId":3,"itemCount":2,"mailType":4},
                                                    {"itemId":100,"itemCount":50}]})";

class UIServerRandomBoxInfoPopUpTest : public SessionTest {
protected:
    UIServerRandomBoxInfoPopUpTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        LoadShippedTables();
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        Player::Orb::Init({});
        MakePopupManagers();
        Step();
    }

    UIServerRandomBoxInfoPopUp& OpenHolding(int64_t itemId, int boxes, bool canUse = true) {
        user.Items().AddItemCount(itemId, Decimal(boxes), LogSourceType::none);
        popup = PushPanel<UIServerRandomBoxInfoPopUp>();
        popup->SetUI(itemId, 1, canUse);
        Step();
        return *popup;
    }

    void TapUse() {
        Input::InjectTap(
            RectTransform::Of(*popup->GetNode().FindDescendant("_buttonUse")).WorldRect().Center());
        StepSeconds(0.8);
    }

    bool IsOpen() const { return popup->GetNode().ActiveInHierarchy(); }
    bool UseShown() const { return popup->GetNode().FindDescendant("_buttonUse")->ActiveInHierarchy(); }

    UserInfoManager& user = *Make<UserInfoManager>();
    Ref<UIServerRandomBoxInfoPopUp> popup;
};

TEST_F(UIServerRandomBoxInfoPopUpTest, ItListsEachContentWithItsOwnChanceFromTheCumulativeRates) {
    UIServerRandomBoxInfoPopUp& box = OpenHolding(MYSTIC_ORB_BOX, 4, /*canUse=*/false);
    ASSERT_THAT(box.Contents(), testing::SizeIs(24));
    EXPECT_NEAR(box.ChanceOf(0), 0.075, 1e-6);
    EXPECT_NEAR(box.ChanceOf(8), 0.0375, 1e-6);
    EXPECT_NEAR(box.ChanceOf(23), 0.0125, 1e-4);
    EXPECT_EQ(box.ChanceOf(24), 0);
    EXPECT_TRUE(UITest::IsTextShown("Mystic Orb Box"));
    EXPECT_TRUE(UITest::IsTextShown("7.5000%"));
    EXPECT_FALSE(UseShown());
}

TEST_F(UIServerRandomBoxInfoPopUpTest, FromTheBagItStartsAtEveryBoxHeld) {
    UIServerRandomBoxInfoPopUp& box = OpenHolding(ORB_BOX, 12);
    EXPECT_EQ(box.MinQuantity(), 1);
    EXPECT_EQ(box.MaxQuantity(), 12);
    EXPECT_TRUE(UITest::IsTextShown("Amount: 12"));
    EXPECT_TRUE(UITest::IsTextShown("12.5000%"));
    EXPECT_TRUE(UseShown());
}

TEST_F(UIServerRandomBoxInfoPopUpTest, AnItemThatIsNoRandomBoxClosesThePopup) {
    OpenHolding(CAGE, 1);
    EXPECT_FALSE(IsOpen());
}

TEST_F(UIServerRandomBoxInfoPopUpTest, ARefusalKeepsThePopupAndTheBoxesAndFreesTheInput) {
    OpenHolding(ORB_BOX, 3);
    network->Answer(OPEN_URL, R"({"successCode":3})");
    TapUse();
    EXPECT_EQ(network->Sent(OPEN_URL).size(), 1);
    EXPECT_EQ(LastNotice(), "The box could not be opened. Nothing was used.");
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(user.Items().GetItemCount(ORB_BOX), 3);
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIServerRandomBoxInfoPopUpTest, AnOpeningSpendsTheBoxesOnceAndShowsWhatCame) {
    OpenHolding(ORB_BOX, 3);
    network->Answer(OPEN_URL, OPENED);
    TapUse();
    const std::string body = network->Sent(OPEN_URL).at(0).body;
    EXPECT_THAT(body, testing::HasSubstr(R"("amount":3)"));
    EXPECT_THAT(body, testing::Not(testing::HasSubstr("pickUpIndex")));
    EXPECT_EQ(user.Items().GetItemCount(ORB_BOX), 0);
    EXPECT_EQ(user.Items().GetItemCount(100), 50);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(InputManager::IsLocked());
    EXPECT_TRUE(UIManagedPanel::Get<UIBulkGridResultPopup>()->GetNode().ActiveInHierarchy());
}

}  // namespace
}  // namespace ember
