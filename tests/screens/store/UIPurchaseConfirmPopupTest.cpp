#include <gtest/gtest.h>

#include "engine/graphics/Sprite.h"
#include "engine/widgets/Image.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "screens/store/PurchaseCount.h"
#include "screens/store/UIPurchaseConfirmPopup.h"
#include "tables/GameVariables.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t POTION = 3001;
constexpr int UNIT_PRICE = 100;
constexpr int MAX_COUNT = 10;

class UIPurchaseConfirmPopupTest : public UITest {
protected:
    UIPurchaseConfirmPopupTest() {
        Make<UserInfoManager>();
        UseShippedTables();
        popup = PushPanel<UIPurchaseConfirmPopup>();
    }

    std::string ConfirmLook() const {
        const Node* button = popup->GetNode().FindDescendant("ConfirmBtn");
        return button->GetComponent<UIButton>()->TargetImage->GetSprite().Name();
    }

    Ref<UIPurchaseConfirmPopup> popup;
};

TEST_F(UIPurchaseConfirmPopupTest, TheConfirmLookFollowsThePriceOfTheChosenCount) {
    UserInfoManager::Instance().Items().SetItem(GameVariables::GoldItemId, Decimal(3 * UNIT_PRICE));
    popup->SetUI(POTION, Decimal(1), MAX_COUNT, GameVariables::GoldItemId, Decimal(UNIT_PRICE), nullptr);
    Step();
    const std::string affordable = ConfirmLook();

    popup->OnCountBtnClick(PurchaseCount::STEP_TEN);
    Step();
    const std::string tooDear = ConfirmLook();
    EXPECT_NE(tooDear, affordable);

    popup->OnCountBtnClick(PurchaseCount::STEP_RESET);
    Step();
    EXPECT_EQ(ConfirmLook(), affordable);
}

}  // namespace
}  // namespace ember
