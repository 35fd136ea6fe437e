/*
 * Drives a popup that offers to spend two of one item, from the look of its use button through the
 * confirm popup to the spend itself. Offer sets the held count before Open pushes the popup, and
 * OfferWhileHolding also taps the use button, so a test that calls it starts at the question and
 * agrees by tapping "first". The spend callback counts into uses, which is read together with the
 * item count and the panel stack to tell what went through.
 */
#include <functional>
#include <vector>

#include "engine/widgets/Image.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "screens/ad_buffs/UIAdBuffEffectPopup.h"
#include "screens/popups/UIUseCostConfirmPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/types/LogSourceType.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr int64_t TICKET_ID = 3110;

class UIUseCostConfirmPopupTest : public UITest {
protected:
    UIUseCostConfirmPopupTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        // The member initializers run before this body, so the UserInfoManager behind items
        // already exists when the ticket gets its row.
        PutRows(TableManager::ItemInfoTable(),
                {{.Id = TICKET_ID, .ResName = "gallery_gem", .Type = ItemType::MATERIAL}});
    }

    void OfferWhileHolding(int count, std::function<void()> then = {}) {
        Offer(count, std::move(then));
        Tap("buttonUse");
    }

    void Offer(int count, std::function<void()> then = {}) {
        items.SetItem(TICKET_ID, count);
        Open(std::move(then));
    }

    UIUseCostConfirmPopup& Open(std::function<void()> then = {}) {
        Ref<UIUseCostConfirmPopup> popup = PushPanel<UIUseCostConfirmPopup>();
        popup->SetUI({.title = "Reset",
                      .desc = "Start the ordeal again from its first stage.",
                      .buttonName = "Reset",
                      .itemId = TICKET_ID,
                      .useAmount = 2,
                      .callback =
                          [this, then] {
                              // The callback runs after Open has returned, so it holds its own
                              // copy of then. The check matters because calling an empty
                              // std::function throws.
                              ++uses;
                              if (then) {
                                  then();
                              }
                          },
                      .message = "Sure?"});
        return *popup;
    }

    static bool UseLooksOn() {
        const UIButton& button = *Shown("buttonUse").GetComponent<UIButton>();
        // Compares the sprite actually drawn with the button's on sprite, so the test sees what
        // the player sees.
        return button.TargetImage->GetSprite().Name() == button.TabOnSpriteName;
    }

    ItemRules& items = Make<UserInfoManager>()->Items();
    int uses = 0;
};

TEST_F(UIUseCostConfirmPopupTest, AgreeingSpendsTheItemAndClosesBothPopups) {
    OfferWhileHolding(3);
    EXPECT_EQ(WordsOf("first"), "Use");
    Tap("first");

    EXPECT_EQ(uses, 1);
    // Three held less the two it costs leaves one.
    EXPECT_EQ(items.GetItemCount(TICKET_ID), 1);
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

TEST_F(UIUseCostConfirmPopupTest, WhatTheSpendOpensStaysOpen) {
    Ref<UIAdBuffEffectPopup> opened;
    OfferWhileHolding(3, [&opened] { opened = PushPanel<UIAdBuffEffectPopup>(); });
    Tap("first");

    ASSERT_TRUE(opened);
    EXPECT_EQ(UIPanelStackManager::Instance().GetLastPanel(), opened.Get());
    // Closing must take away the popup that asked, not whichever panel is on top, since the
    // callback has just pushed another one.
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(*UIManagedPanel::Get<UIUseCostConfirmPopup>()));
}

TEST_F(UIUseCostConfirmPopupTest, TheUseButtonLooksOnFromTheCountItCosts) {
    // The cost is 2, so 1 falls short, 2 is exactly enough and 3 is more than enough.
    for (const auto& [held, isOn] : {std::pair{1, false}, {2, true}, {3, true}}) {
        Offer(held);
        EXPECT_EQ(UseLooksOn(), isOn) << held;
        UIPanelStackManager::Instance().PopPanelAll();
    }
}

TEST_F(UIUseCostConfirmPopupTest, TooFewItemsAskNothing) {
    OfferWhileHolding(1);

    EXPECT_FALSE(UIConfirmPopupManager::GetNowConfirmPopup());
}

TEST_F(UIUseCostConfirmPopupTest, ItemsThatGoWhileItAsksBuyNothing) {
    OfferWhileHolding(2);
    // Two were enough to be asked. With one left at the moment of agreeing, the count has to be
    // checked again, not just when the question opens.
    items.SetItem(TICKET_ID, 1);
    Tap("first");

    EXPECT_EQ(uses, 0);
}

TEST_F(UIUseCostConfirmPopupTest, TheOpenPopupFollowsTheCountHeld) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"one drops in the fight behind it",
         [&] { items.AddItemCount(TICKET_ID, 1, LogSourceType::item_use); }},
        {"one is spent elsewhere", [&] { items.UseItem(TICKET_ID, 1, LogSourceType::item_use); }},
    };
    items.SetItem(TICKET_ID, 2);
    // The count is set once, before the loop, so the second change starts from what the first
    // left.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        ExpectFollowsTheState([&]() -> UIManagedPanel& { return Open(); }, change.make);
    }
}

}  // namespace
}  // namespace ember
