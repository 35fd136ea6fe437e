/*
 * Checks how many sweeps the confirm popup offers for the soul tower keys held, and how the chosen
 * number behaves while the keys change under it. The keys are set through the item rules of a real
 * user, and the popup is read through MaxCount and its texts.
 */
#include <gtest/gtest.h>

#include <utility>

#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "screens/soul_tower/UISoulTowerConfirmPopup.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t SOUL_TOWER_KEY = 20130;
/// The most plays that the server takes in one sweep.
constexpr int MOST_PLAYS = 10'000;

class UISoulTowerConfirmPopupTest : public UITest {
protected:
    // Members are initialised before a constructor's body runs, so the user already exists when
    // the shipped tables are put in place.
    UISoulTowerConfirmPopupTest() { UseShippedTables(); }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(UISoulTowerConfirmPopupTest, TheMostSweepsAreTheKeysHeldUpToWhatTheServerTakes) {
    // The large counts catch a cut to 32 bits made before the limit: 4,294,967,301 is 2^32 + 5 and
    // would become 5, and 3,000,000,000 would turn negative as a signed int.
    for (const auto& [held, most] :
         {std::pair{Decimal(7), 7}, std::pair{Decimal(MOST_PLAYS + 1), MOST_PLAYS},
          std::pair{Decimal(4'294'967'301), MOST_PLAYS}, std::pair{Decimal(3'000'000'000), MOST_PLAYS}}) {
        user.Items().SetItem(SOUL_TOWER_KEY, held);
        UISoulTowerConfirmPopup& popup = *PushPanel<UISoulTowerConfirmPopup>();
        popup.RefreshUI();
        EXPECT_EQ(popup.MaxCount(), most) << held.ToString();
        popup.OnBackBtnClick();
        Step();
    }
}

TEST_F(UISoulTowerConfirmPopupTest, TheOpenPopupShowsWhatAFreshOpeningWouldAfterKeysDrop) {
    user.Items().SetItem(SOUL_TOWER_KEY, Decimal(2));
    ExpectFollowsTheState(
        []() -> UIManagedPanel& {
            Ref<UISoulTowerConfirmPopup> popup = UIManagedPanel::Get<UISoulTowerConfirmPopup>();
            popup->Open();
            return *popup;
        },
        [&] { user.Items().SetItem(SOUL_TOWER_KEY, Decimal(9)); });
}

TEST_F(UISoulTowerConfirmPopupTest, TheChosenCountOutlastsAChangeWithinTheKeysHeld) {
    user.Items().SetItem(SOUL_TOWER_KEY, Decimal(9));
    Ref<UISoulTowerConfirmPopup> popup = UIManagedPanel::Get<UISoulTowerConfirmPopup>();
    popup->Open();
    // This leaves five plays chosen, as the cost of 5 below shows.
    popup->OnCountBtnClick(4);
    Step();
    const std::string chosen = WordsOf("_textRetryCount");
    user.Items().SetItem(SOUL_TOWER_KEY, Decimal(20));
    Step();
    EXPECT_NE(WordsOf("_textRetryCount"), chosen) << "the most sweeps follow the keys";
    EXPECT_EQ(WordsOf("cost"), "5");
    // Three keys cannot pay for the five chosen, so the choice drops to 3.
    user.Items().SetItem(SOUL_TOWER_KEY, Decimal(3));
    Step();
    EXPECT_EQ(WordsOf("cost"), "3");
}

}  // namespace
}  // namespace ember
