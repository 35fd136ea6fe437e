/*
 * Drives the popup that buys a number of one item and checks its price form, its count and the
 * look of its confirm button. SetUI names the item, the largest count, the currency and the unit
 * price; count steps and changes in the held gold must then show after the next frame. The popup's
 * largest count comes from the caller and not from what the player can pay, so a count may be
 * chosen that is too dear, and the button's look has to tell the two apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
    // The player's data and the tables are set up before the popup is pushed, and each test starts
    // with one popup already open.
    UIPurchaseConfirmPopupTest() {
        Make<UserInfoManager>();
        UseShippedTables();
        popup = PushPanel<UIPurchaseConfirmPopup>();
    }

    // Returns the name of the sprite on the button. The tests compare two such names with each
    // other, so they hold no sprite name that a change of art would break.
    std::string ConfirmLook() const {
        const Node* button = popup->GetNode().FindDescendant("ConfirmBtn");
        return button->GetComponent<UIButton>()->TargetImage->GetSprite().Name();
    }

    Ref<UIPurchaseConfirmPopup> popup;
};

TEST_F(UIPurchaseConfirmPopupTest, TheConfirmLookFollowsThePriceOfTheChosenCount) {
    // 300 gold pays for one at 100 but not for the ten that the next step chooses, which cost
    // 1000; the reset to one must bring the first look back.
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

TEST_F(UIPurchaseConfirmPopupTest, TheOpenPopupShowsWhatAFreshOpeningWouldAfterAnyChange) {
    ItemRules& items = UserInfoManager::Instance().Items();
    struct Change {
        const char* what;
        int heldBefore;
        std::function<void()> make;
    };
    // Both changes cross the price of one item, 0 to 100 gold and 100 to 0, so the button's look
    // has to change and a popup that missed the change would differ from a fresh one.
    const std::vector<Change> changes = {
        {"gold drops in the fight behind it", 0,
         [&] { items.AddItemCount(GameVariables::GoldItemId, UNIT_PRICE, LogSourceType::item_use); }},
        {"gold is spent elsewhere", UNIT_PRICE,
         [&] { items.UseItem(GameVariables::GoldItemId, UNIT_PRICE, LogSourceType::item_use); }},
    };
    // Takes away the popup from the constructor, as each case below opens its own.
    PopPanel();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Set anew for each case, since the change before it left a different amount behind.
        items.SetItem(GameVariables::GoldItemId, Decimal(change.heldBefore));
        ExpectFollowsTheState(
            [&]() -> UIManagedPanel& {
                popup = PushPanel<UIPurchaseConfirmPopup>();
                popup->SetUI(POTION, Decimal(1), MAX_COUNT, GameVariables::GoldItemId, Decimal(UNIT_PRICE),
                             nullptr);
                return *popup;
            },
            change.make);
    }
}

TEST_F(UIPurchaseConfirmPopupTest, TheChosenCountOutlastsADrop) {
    popup->SetUI(POTION, Decimal(1), MAX_COUNT, GameVariables::GoldItemId, Decimal(UNIT_PRICE), nullptr);
    popup->OnCountBtnClick(PurchaseCount::STEP_TEN);
    Step();
    const std::string tooDear = ConfirmLook();

    // Adds 1000 gold, the full price of the ten chosen. The look can only turn if the count is
    // still ten or lower, and CurCount shows that it was not reset.
    UserInfoManager::Instance().Items().AddItemCount(GameVariables::GoldItemId, MAX_COUNT * UNIT_PRICE,
                                                     LogSourceType::item_use);
    Step();
    EXPECT_EQ(popup->CurCount(), MAX_COUNT);
    EXPECT_NE(ConfirmLook(), tooDear);
}

/// Each price form shows its own pieces only, also after another form was shown: one ad, nothing at all, or a
/// price in an item.
TEST_F(UIPurchaseConfirmPopupTest, EachPriceShowsOnlyItsOwnForm) {
    struct Case {
        bool showAD;
        int64_t paidItemId;
        const char* label;
        // Listed in the order of pieces, because the two vectors are compared whole. The piece
        // that holds the price text comes last, as the text is read from back().
        std::vector<std::string> shown;
        /// What its price text reads; none for an ad.
        const char* priceText = nullptr;
    };
    const std::vector<std::string> pieces = {"ADicon", "CostImage", "CostText", "CashText"};
    // The ad comes first and again last, so it is also checked after a price in an item, whose
    // image and text must be gone by then.
    const std::vector<Case> cases = {
        {true, GameVariables::GoldItemId, "Buy", {"ADicon"}},
        {false, 0, "Claim", {"CashText"}, "Free"},
        {false, GameVariables::GoldItemId, "Buy", {"CostImage", "CostText"}, "100"},
        {true, GameVariables::GoldItemId, "Buy", {"ADicon"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paidItemId);
        // Called for every case, also with false: the same popup is used again, and the ad form of
        // an earlier case must not carry over.
        popup->ChangePriceByAD(c.showAD);
        popup->SetUI(POTION, Decimal(1), MAX_COUNT, c.paidItemId, Decimal(UNIT_PRICE), nullptr);
        Step();
        std::vector<std::string> shown;
        for (const std::string& piece : pieces) {
            if (FindShown(piece, &popup->GetNode())) {
                shown.push_back(piece);
            }
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(WordsOf("confirmLabel", &popup->GetNode()), c.label);
        if (c.priceText) {
            EXPECT_EQ(WordsOf(c.shown.back(), &popup->GetNode()), c.priceText);
        }
    }
}

TEST_F(UIPurchaseConfirmPopupTest, TheCountReadsNoneOfNoneWhenNothingMayBeChosen) {
    popup->SetUI(POTION, Decimal(1), MAX_COUNT, GameVariables::GoldItemId, Decimal(UNIT_PRICE), nullptr);
    Step();
    EXPECT_EQ(WordsOf("CountText", &popup->GetNode()), "1 / 10");
    // With a largest count of 0 the text reads "0 / 0", yet CurCount stays 1 even after a step of
    // ten. Code that reads CurCount therefore cannot tell from it that nothing may be bought.
    popup->SetUI(POTION, Decimal(1), 0, GameVariables::GoldItemId, Decimal(UNIT_PRICE), nullptr);
    popup->OnCountBtnClick(PurchaseCount::STEP_TEN);
    Step();
    EXPECT_EQ(WordsOf("CountText", &popup->GetNode()), "0 / 0");
    EXPECT_EQ(popup->CurCount(), 1);
}

}  // namespace
}  // namespace ember
