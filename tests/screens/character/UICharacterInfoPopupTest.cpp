/*
 * Checks that the character popup and the stat reset popup show what the player's records hold,
 * and go on doing so while those records change behind them. State is written through the shared
 * user, either before a panel opens or while it is open, and the visible rows and texts are read
 * back. The tests of following hand ExpectFollowsTheState a function that opens the panel and
 * another that makes the change.
 */
#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/character/StatPresetRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/character/UICharacterInfoPopup.h"
#include "screens/character/UIResetStatConfirmPopup.h"
#include "tables/GameVariables.h"
#include "tables/types/LogSourceType.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

/// The stat book of the second grade, which raises HP.
constexpr int64_t HP_BOOK = 2;

class UICharacterInfoPopupTest : public UITest {
protected:
    UICharacterInfoPopupTest() { UseShippedTables(); }

    // Initialised before the constructor's body, so the user exists when the tables are loaded.
    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(UICharacterInfoPopupTest, AStatBookRowShowsTheLevelAndWhatItGives) {
    user->Records().statBookMap.Set(HP_BOOK, {.Id = HP_BOOK, .Level = 68});
    PushPanel<UICharacterInfoPopup>();
    Tap("tabStatBook");

    std::vector<const Node*> rows;
    for (UICharacterInfoPopupStatBookSlot* slot : Node::FindComponents<UICharacterInfoPopupStatBookSlot>()) {
        // Slots that are not active are passed over, so only rows the player can see are counted.
        // One book is held, so one row is expected.
        if (slot->GetNode().ActiveInHierarchy()) {
            rows.push_back(&slot->GetNode());
        }
    }
    ASSERT_EQ(rows.size(), 1);
    const Node& row = *rows.front();
    EXPECT_EQ(WordsOf("t2", &row), "68");
    // The stat has no book of another grade.
    EXPECT_FALSE(row.FindDescendant("g1")->ActiveInHierarchy());
    EXPECT_NE(WordsOf("DescText", &row), "");
    EXPECT_FALSE(Shown("IconImage", &row).GetComponent<Image>()->GetSprite().Name().empty());
}

/// A stat that several sources add up shows its tenths as the sum reads, not a tenth less for the last bit of
/// the floating point: 0.7 and 0.1 make 0.8.
TEST_F(UICharacterInfoPopupTest, AStatSummedFromSeveralSourcesShowsItsTenthsWhole) {
    // The row is built by itself, without the popup, so the value reaches it exactly as given.
    UICharacterInfoPopupSlot& row =
        *Show("<UICharacterInfoPopupSlot/>")->GetComponent<UICharacterInfoPopupSlot>();
    // In doubles this sum is 0.7999999999999999. Cutting it off after the tenths would show 0.7.
    const double summed = 0.7 + 0.1;
    row.SetUI(StatType::CRI_CHANCE, summed);
    EXPECT_EQ(WordsOf("StatValueText", &row.GetNode()), "0.8");
}

TEST_F(UICharacterInfoPopupTest, TheCurrencyTabFollowsWhatIsHeldAndStaysChosen) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    constexpr int64_t GOLD = GameVariables::GoldItemId;
    // The spending change reads the gold held when it runs, so it empties the purse whatever the
    // earlier change added.
    const std::vector<Change> changes = {
        {"gold drops in the fight behind it",
         [&] { user->Items().AddItemCount(GOLD, 100, LogSourceType::item_use); }},
        {"it is all spent elsewhere",
         [&] { user->Items().UseItem(GOLD, user->Items().GetItemCount(GOLD), LogSourceType::item_use); }},
    };
    const auto open = [&]() -> UIManagedPanel& {
        Ref<UICharacterInfoPopup> popup = PushPanel<UICharacterInfoPopup>();
        popup->SetTabType(UICharacterInfoPopup::TabType::COST);
        return *popup;
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        ExpectFollowsTheState(open, change.make);
    }

    // The cast is valid because open pushes no other type of panel. One more gold then forces a
    // redraw, after which the tab set by open must still be the current one.
    auto& popup = static_cast<UICharacterInfoPopup&>(open());
    user->Items().AddItemCount(GOLD, 1, LogSourceType::item_use);
    Step();
    EXPECT_EQ(popup.CurTabType(), UICharacterInfoPopup::TabType::COST);
}

TEST_F(UICharacterInfoPopupTest, TheStatResetFollowsThePresetsSaved) {
    const auto open = [&]() -> UIManagedPanel& {
        Ref<UIResetStatConfirmPopup> popup = PushPanel<UIResetStatConfirmPopup>();
        popup->SetUI();
        return *popup;
    };
    ExpectFollowsTheState(open, [&] { user->StatPresets().AddStatPresetData("first"); });
}

}  // namespace
}  // namespace ember
