/*
 * Checks that the popup's all-off button, a single row's button and a change made outside the
 * popup each agree with the options held in the player's red-dot rules.
 */
#include "player/UserInfoManager.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "screens/red_dot_options/UIReddotOptionPopup.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr size_t LISTED_KINDS = 48;

class UIReddotOptionPopupTest : public UITest {
protected:
    // Members are initialised before this body runs, so `user` already exists when the tables
    // load.
    UIReddotOptionPopupTest() { LoadShippedTables(); }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(UIReddotOptionPopupTest, AllOffSwitchesOnlyTheListedKinds) {
    Ref<UIReddotOptionPopup> popup = PushPanel<UIReddotOptionPopup>();
    Step();
    // Stops the test on a wrong size, since an empty list would let the loop below pass without
    // checking a single kind.
    ASSERT_EQ(popup->SortedReddotList().size(), LISTED_KINDS);
    EXPECT_TRUE(user->Reddots().GetReddotOption(ReddotType::CAN_RECEIVE_MAIL));

    popup->OnTurnOffAllBtnClick();
    for (const ReddotType type : popup->SortedReddotList()) {
        EXPECT_FALSE(user->Reddots().GetReddotOption(type)) << EnumName(type);
    }
    // This kind is outside the popup's list, so the button must leave it on.
    EXPECT_TRUE(user->Reddots().GetReddotOption(ReddotType::GET_NEW_ITEM));

    // One row turns its kind back on.
    Tap("TurnOnBtn");
    EXPECT_TRUE(user->Reddots().GetReddotOption(ReddotType::CAN_USE_STAT_POINT));
    // Still off, so the tap did not switch every row back on.
    EXPECT_FALSE(user->Reddots().GetReddotOption(ReddotType::CAN_STAT_UPGRADE));

    PressBack();
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

TEST_F(UIReddotOptionPopupTest, TheOpenPopupShowsWhatAFreshOpeningWouldAfterAKindIsSwitchedElsewhere) {
    ExpectFollowsTheState([]() -> UIManagedPanel& { return *PushPanel<UIReddotOptionPopup>(); },
                          [&] {
                              const ReddotType first =
                                  UIManagedPanel::Get<UIReddotOptionPopup>()->SortedReddotList().front();
                              // Goes straight to the player's options, bypassing the popup's own
                              // buttons, so the open popup has to pick up the change itself.
                              user->Reddots().SetReddotOption(first, false);
                          });
}

}  // namespace
}  // namespace ember
