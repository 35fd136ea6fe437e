/*
 * Exercises the popup that sells ordeal buff levels for gems: which rows it lists, how its single
 * and multiple buy buttons look, and what a purchase does to the level and the gem count. The
 * fixture gives two levels and the clears that open both; a test sets the gems, opens the popup,
 * calls a click handler and steps before it reads the result. The popup, the rules and the item
 * counts all work on the same user, so a change made outside the popup has to show in it too. One
 * test swaps in a backend that holds its answers back, to look at the time between paying and
 * being answered.
 */
#include <functional>
#include <utility>

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/items/ItemServices.h"
#include "player/rules/ordeal_dungeon/OrdealDungeonRules.h"
#include "screens/dungeons/UIOrdealDungeonBuffInfoPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/DungeonRows.h"
#include "tests/support/OrdealBuffs.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/TextNotice.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t GEM = GameVariables::BlueGemItemId;

/// Two buff levels that the first and second clears open.
class UIOrdealDungeonBuffInfoPopupTest : public UITest {
protected:
    UIOrdealDungeonBuffInfoPopupTest() {
        UseShippedTables();
        UseTwoOrdealBuffLevels();
        // The second level opens at two clears, so with a count of 1 only the first could be
        // bought.
        user->DatabaseTool_GetUserData().userSubDataInfo.OrdealDungeonAccClearCount = 2;
    }

    Ref<UIOrdealDungeonBuffInfoPopup> Open() {
        Ref<UIOrdealDungeonBuffInfoPopup> popup = PushPanel<UIOrdealDungeonBuffInfoPopup>();
        popup->SetUI(true);
        // A step runs after SetUI, so callers read the popup a frame after it was set up.
        Step();
        return popup;
    }

    /// The row in view of the level that so many clears open.
    static const Node* RowOfLevel(const UIOrdealDungeonBuffInfoPopup& popup, int64_t clears) {
        for (const auto* slot : popup.GetNode().GetComponentsInChildren<UIOrdealDungeonBuffInfoPopupSlot>()) {
            // The row must be active and its text must equal the whole number, so 2 finds "2" and
            // not "21"; with no such row the caller gets null.
            if (slot->GetNode().ActiveInHierarchy() &&
                WordsOf("ActivateLevelText", &slot->GetNode()) == std::to_string(clears)) {
                return &slot->GetNode();
            }
        }
        return nullptr;
    }

    static bool IsOn(std::string_view button) {
        const UIButton& look = *Shown(button).GetComponent<UIButton>();
        // On is judged by the name of the sprite shown. It says how the button looks, not whether
        // a tap is taken: a handler may still answer with a notice while the button looks off.
        return look.TargetImage->GetSprite().Name() == look.TabOnSpriteName;
    }

    static bool IsPriceShown(std::string_view button) {
        const Node* price = Shown(button).FindDescendant("price");
        // A button without a price node and one whose price is hidden both count as naming no
        // price.
        return price && price->ActiveInHierarchy();
    }

    static std::string LastNotice() {
        const std::vector<UINoticeDefault*> notices = Node::FindComponents<UINoticeDefault>();
        // With no notice on screen this gives an empty string, so a test may compare it before
        // anything has been announced.
        return notices.empty() ? ""
                               : Ref(notices.back()->GetNode().GetComponentInChildren<Text>())->PlainText();
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

// Bought levels stand open, the next is marked and locked, the rest locked; highest first, and no more than
// fifty levels still to buy.
TEST_F(UIOrdealDungeonBuffInfoPopupTest, TheListMarksTheNextLevelAndHoldsFiftyToBuy) {
    Table<OrdealDungeonBuffInfoData> levels;
    for (int64_t id = 1; id <= 60; ++id) {
        // The condition equals the id, which lets RowOfLevel find a level by its id further down.
        // Each level costs 10, so the 10 gems set below pay for exactly one.
        levels.Add(id, {.Id = id, .ActivateCondition = static_cast<int>(id), .CostId = GEM, .CostValue = 10});
    }
    ReplaceRows(TableManager::OrdealDungeonBuffInfoTable(), levels);
    user->Items().SetItem(GEM, 10);
    Ref<UIOrdealDungeonBuffInfoPopup> popup = Open();
    popup->OnAddBuffClick();
    Step();
    ASSERT_EQ(user->OrdealDungeon().GetOrdealDungeonBuffId(), 1);
    // Level 1 is bought and levels 2 to 51 are the fifty still to buy, which makes 51 rows. Levels
    // 52 to 60 are left out, so the highest row is 51.
    ASSERT_EQ(popup->Rows().size(), 51u);
    EXPECT_EQ(popup->Rows().front(), 51);
    EXPECT_EQ(popup->Rows().back(), 1);
    EXPECT_FALSE(IsOn("AcquireBuffBtn")) << "no gems left for the next";
    user->Items().SetItem(GEM, 10);
    // The gems were set behind the popup, so it is set up again before the button is read.
    popup->SetUI(false);
    EXPECT_TRUE(IsOn("AcquireBuffBtn"));

    const struct {
        int64_t id;
        bool locked;
        // Level 2 is both locked and marked, because its two clears are reached but it is not yet
        // bought. Level 3 is locked without the mark, so the two flags have to be checked apart.
        bool next;
    } rows[] = {{1, false, false}, {2, true, true}, {3, true, false}};
    for (const auto& row : rows) {
        const Node* shown = RowOfLevel(*popup, row.id);
        ASSERT_NE(shown, nullptr) << row.id;
        EXPECT_EQ(shown->FindDescendant("LockObj")->ActiveSelf(), row.locked) << row.id;
        EXPECT_EQ(shown->FindDescendant("FxObj")->ActiveSelf(), row.next) << row.id;
    }
}

// Once every level is bought there is nothing left to pay for, so no button may still name a price.
TEST_F(UIOrdealDungeonBuffInfoPopupTest, WithEveryLevelBoughtTheButtonsNameNoPrice) {
    // The first level costs 10 and the second 20, so 30 gems buy both with nothing left over.
    user->Items().SetItem(GEM, 30);
    Ref<UIOrdealDungeonBuffInfoPopup> popup = Open();
    EXPECT_EQ(WordsOf("cost", &Shown("_uiButtonMultipleAcquireBuff")), "30");
    ASSERT_TRUE(IsPriceShown("AcquireBuffBtn"));

    popup->OnClickMultipleAcquireBuff();
    Step();
    ASSERT_EQ(user->OrdealDungeon().GetOrdealDungeonBuffId(), 2);
    EXPECT_FALSE(IsPriceShown("AcquireBuffBtn"));
    EXPECT_FALSE(IsPriceShown("_uiButtonMultipleAcquireBuff"));
}

// With nothing left to buy, either button says so rather than taking the tap in silence.
TEST_F(UIOrdealDungeonBuffInfoPopupTest, WithEveryLevelBoughtEitherBuySaysSo) {
    user->Items().SetItem(GEM, 30);
    Ref<UIOrdealDungeonBuffInfoPopup> popup = Open();
    popup->OnClickMultipleAcquireBuff();
    Step();
    ASSERT_EQ(user->OrdealDungeon().GetOrdealDungeonBuffId(), 2);

    // Rules out that the successful purchase already left this message up, so the same words below
    // can only come from the second tap.
    ASSERT_NE(LastNotice(), "The game data for this is missing.");

    popup->OnClickMultipleAcquireBuff();
    Step();
    EXPECT_EQ(LastNotice(), "The game data for this is missing.") << "as the single buy says";
    EXPECT_EQ(user->Items().GetItemCount(GEM), Decimal(0));
}

// A level still to buy shows its price again, as after a table that grew with an update.
TEST_F(UIOrdealDungeonBuffInfoPopupTest, ALevelLeftToBuyNamesItsPrice) {
    user->Items().SetItem(GEM, 10);
    Ref<UIOrdealDungeonBuffInfoPopup> popup = Open();
    popup->OnAddBuffClick();
    Step();
    ASSERT_EQ(user->OrdealDungeon().GetOrdealDungeonBuffId(), 1);
    EXPECT_TRUE(IsPriceShown("AcquireBuffBtn"));
    // Level 2 is the only one left, so the single price and the multiple price are both 20. They
    // are shown although the 10 gems are spent and neither can be paid.
    EXPECT_EQ(WordsOf("cost", &Shown("AcquireBuffBtn")), "20");
    EXPECT_EQ(WordsOf("cost", &Shown("_uiButtonMultipleAcquireBuff")), "20");
}

/// A backend whose answers to the spends of a currency that it counts wait until the test gives them.
struct HeldSpends : ItemServices {
    // The task finishes at once, but neither callback in the options is run. They are kept in the
    // order of the calls, and the test settles a spend by running its success or its refusal
    // callback.
    Task<> ItemConsumeAsync(int64_t, Decimal, SpendOptions options) override {
        spends.push_back(std::move(options));
        co_return;
    }

    std::vector<SpendOptions> spends;
};

TEST_F(UIOrdealDungeonBuffInfoPopupTest, ALevelPaidInRedGemsIsPaidOnceHoweverOftenTheButtonIsTapped) {
    constexpr int64_t RED_GEM = GameVariables::GemItemId;
    // Only the currency is changed; the prices stay 10 for the first level and 20 for the second.
    EditRow(TableManager::OrdealDungeonBuffInfoTable(), 1,
            [](OrdealDungeonBuffInfoData& row) { row.CostId = RED_GEM; });
    EditRow(TableManager::OrdealDungeonBuffInfoTable(), 2,
            [](OrdealDungeonBuffInfoData& row) { row.CostId = RED_GEM; });
    // The backend has to be in place before the first tap, or that spend would not be recorded
    // here.
    HeldSpends& backend = user->Services().Install<ItemServices, HeldSpends>();
    user->Items().SetItem(RED_GEM, 100);
    Ref<UIOrdealDungeonBuffInfoPopup> popup = Open();

    // Two single buys and one multiple buy come before any answer. The later two must not send a
    // spend of their own, for the level rises only when the first is answered.
    popup->OnAddBuffClick();
    popup->OnAddBuffClick();
    popup->OnClickMultipleAcquireBuff();
    Step();
    ASSERT_EQ(backend.spends.size(), 1u) << "one price for the first level while its answer is out";
    // The count reads 90 while the answer is still out, so the price of 10 is taken off before the
    // backend confirms it.
    EXPECT_EQ(user->Items().GetItemCount(RED_GEM), Decimal(90));

    backend.spends[0].RunCallback();
    ASSERT_EQ(user->OrdealDungeon().GetOrdealDungeonBuffId(), 1);
    popup->OnAddBuffClick();
    Step();
    ASSERT_EQ(backend.spends.size(), 2u) << "the next level is on sale again";
    // A refusal has to do two things: put the level back on sale and return its price.
    backend.spends[1].RunOnRefused();
    popup->OnAddBuffClick();
    Step();
    EXPECT_EQ(backend.spends.size(), 3u) << "a refused price may be tried again";
    // 100 less 10 and 20 is 70. Had the refused 20 not come back before the third spend, the count
    // would be 50.
    EXPECT_EQ(user->Items().GetItemCount(RED_GEM), Decimal(70));
}

TEST_F(UIOrdealDungeonBuffInfoPopupTest, TheOpenPopupShowsWhatAFreshOpeningWouldAfterAnyChange) {
    // The order matters, as the changes build on one another: the 30 gems of the first pay the 10
    // for the level bought in the second, and the third then takes the rest away.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"blue gems drop in the fight behind it", [&] { user->Items().SetItem(GEM, 30); }},
        {"a level is bought elsewhere",
         [&] {
             int64_t tried = 0;
             CanAddOrdealDungeonBuffErrorType error{};
             // A failed assertion here returns from this lambda only; the loop below still goes
             // on.
             ASSERT_TRUE(user->OrdealDungeon().AddNextOrdealDungeonBuff(tried, error));
         }},
        {"the blue gems are spent elsewhere", [&] { user->Items().SetItem(GEM, 0); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // The return type is spelled out because a lambda would otherwise deduce a value and not a
        // reference to the open panel.
        ExpectFollowsTheState([&]() -> UIManagedPanel& { return *Open(); }, change);
    }
}

}  // namespace
}  // namespace ember
