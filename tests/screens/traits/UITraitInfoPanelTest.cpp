/*
 * Opens the trait panel on a test player and checks that choosing, levelling and resetting traits
 * changes both the player's state and what the panel shows. Taps go in through the panel's buttons
 * or a tree slot's click, and the results are read back from the player's traits, items and flags,
 * or from nodes looked up by name. The table and the player's starting state are mostly prepared
 * before Open, because the opening chooses a trait and draws the rows from them. The remembered
 * trait id links one opening to the next: a level up writes it, an opening starts from it and a
 * reset clears it to -1.
 */
#include "engine/base/Errors.h"
#include "engine/widgets/Image.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/traits/TraitRules.h"
#include "screens/traits/UITraitInfoPanel.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/wording/ColorHelpers.h"
#include "tests/support/Flashes.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/events/UIEventManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UICostConfirmPopup.h"

namespace ember {
namespace {

constexpr int64_t APPLE = GameVariables::AppleOfLifeId;
constexpr int64_t BLUE_GEM = GameVariables::BlueGemItemId;
constexpr int64_t ROOT_OF_FIRST = 101;
constexpr int64_t BRANCH_OF_FIRST = 102;
// Names of line nodes inside a group's row. They must match the layout, since LineOfFirstGroup
// finds them by name and throws when one is absent.
constexpr std::string_view ROOT_TO_FIRST_BRANCH = "l3";
constexpr std::string_view BRANCH_TO_FIRST_LEAF = "l6";
constexpr std::string_view FROM_BELOW = "l0";
constexpr std::string_view BRANCH_TO_LAST_LEAF = "l8";
constexpr int64_t LAST_LEAF_OF_FIRST = 107;
constexpr double FLASH_PASSED_SECONDS = 3;

class UITraitInfoPanelTest : public UITest {
protected:
    UITraitInfoPanelTest() { UseShippedTables(user); }

    Ref<UITraitInfoPanel> Open() { return PushPanel<UITraitInfoPanel>(); }

    /// The icon of a trait in the tree, not the large one of the choice.
    static UITraitSlot* TreeSlot(int64_t id) {
        // The large icon of the choice can carry the same TraitId, so the id alone would be
        // ambiguous; InvokeEvent is set on the tree's icons and tells them apart. The result is
        // null when no tree icon has the id.
        for (UITraitSlot* slot : Node::FindComponents<UITraitSlot>()) {
            if (slot->TraitId == id && slot->InvokeEvent) {
                return slot;
            }
        }
        return nullptr;
    }

    // A child that does not exist counts as not shown, so a false result alone would also fit a
    // misspelt name. The tests therefore see each name shown at least once as well.
    static bool IsShownBelow(const UITraitSlot& slot, std::string_view name) {
        const Node* node = slot.GetNode().FindDescendant(name);
        return node && node->ActiveSelf();
    }

    /// The lowest row of the tree is the first group.
    static Node& FirstGroupRow() {
        // Takes the last row found as the lowest one, so it relies on rows being found from top to
        // bottom. The panel must be open first: back() on an empty vector is undefined.
        const std::vector<UITraitInfoPanelSlot*> rows = Node::FindComponents<UITraitInfoPanelSlot>();
        return rows.back()->GetNode();
    }

    static Node& LineOfFirstGroup(std::string_view line) {
        Node* node = FirstGroupRow().FindDescendant(line);
        if (!node) {
            // Throwing here turns a renamed line into a readable failure instead of a null
            // dereference in the tests that use the result.
            throw KeyNotFoundError("The first group's row has no such line.");
        }
        return *node;
    }

    static Color LineColor(std::string_view line) {
        return LineOfFirstGroup(line).GetComponent<Image>()->GetColor();
    }

    int Level(int64_t id) const { return user.Traits().GetTraitLevel(id); }
    Decimal Held(int64_t id) const { return user.Items().GetItemCount(id); }

    // Default member initializers run before the constructor's body, so this reference is already
    // bound when the constructor passes it to UseShippedTables.
    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(UITraitInfoPanelTest, AFirstOpeningChoosesTheRootOfTheFirstGroup) {
    const Ref<UITraitInfoPanel> panel = Open();
    EXPECT_EQ(panel->SelectedTraitId(), ROOT_OF_FIRST);
}

TEST_F(UITraitInfoPanelTest, ALevelUpIsPaidOnceAndRemembered) {
    user.Items().SetItem(APPLE, 100);
    Open();
    // The cost comes from the table rather than from a written number, so the check below follows
    // a change of price as long as 100 apples still cover one level.
    const int cost = TableManager::TraitInfoTable()[ROOT_OF_FIRST].CostValue;

    Tap("LevelUpBtn");
    EXPECT_EQ(Level(ROOT_OF_FIRST), 1);
    EXPECT_EQ(Held(APPLE), 100 - cost);
    EXPECT_EQ(user.Flags().GetLastTraitID(), ROOT_OF_FIRST);
}

/// The flash over the chosen trait marks its level up: it passes while the panel stays open.
TEST_F(UITraitInfoPanelTest, TheFlashOfALevelUpPasses) {
    user.Items().SetItem(APPLE, 100);
    const Ref<UITraitInfoPanel> panel = Open();
    Tap("LevelUpBtn");
    // Seeing one flash first gives the later zero its meaning: the flash came and went, rather
    // than never being shown.
    EXPECT_EQ(ShownFlashes(panel->GetNode()), 1);
    StepSeconds(FLASH_PASSED_SECONDS);
    EXPECT_EQ(ShownFlashes(panel->GetNode()), 0) << "the level up still pulses on the chosen trait";
}

TEST_F(UITraitInfoPanelTest, RefusalsTakeNothing) {
    // Without apples, and then a trait whose root is not maxed.
    const Ref<UITraitInfoPanel> panel = Open();
    Tap("LevelUpBtn");
    EXPECT_EQ(Level(ROOT_OF_FIRST), 0);

    user.Items().SetItem(APPLE, 100);
    // An opening starts from the remembered trait, so the flag is written first and the panel is
    // then closed and opened again to take it up.
    user.Flags().SetLastTraitID(BRANCH_OF_FIRST);
    PressBack();
    Open();
    // The handle from the first opening is read after the second one, so this relies on both
    // openings showing the same panel object.
    ASSERT_EQ(panel->SelectedTraitId(), BRANCH_OF_FIRST);
    Tap("LevelUpBtn");
    EXPECT_EQ(Level(BRANCH_OF_FIRST), 0);
    EXPECT_EQ(Held(APPLE), 100);
}

TEST_F(UITraitInfoPanelTest, AResetGivesTheApplesBackForGemsAndScrollsToTheFoot) {
    user.Items().SetItem(APPLE, 100);
    user.Items().SetItem(BLUE_GEM, 1000);
    const Ref<UITraitInfoPanel> panel = Open();
    Tap("LevelUpBtn");
    Tap("LevelUpBtn");
    // Taken before the reset, so the gem check at the end compares against the price that stood
    // when the reset was asked for.
    const Decimal price = user.Traits().GetResetTraitCost();

    // Moves the choice off the root. Without this, the later check that the reset chooses the root
    // would pass even if the reset left the choice alone.
    TreeSlot(BRANCH_OF_FIRST)->OnSlotClick();
    int powerChanges = 0;
    // Registered after the two level ups, so that the count of 1 below belongs to the reset alone.
    UIEventManager::Register(UIEventType::UPDATE_USER_POWER, &user, [&] { ++powerChanges; });

    Tap("resetBtn");
    // The reset button only asks: both levels must still stand until the confirmation's buy button
    // is tapped.
    ASSERT_EQ(Level(ROOT_OF_FIRST), 2);
    const Ref<UICostConfirmPopup> confirm = UIConfirmPopupManager::GetNowCostConfirmPopup();
    ASSERT_TRUE(confirm);
    Tap("buy", &confirm->GetNode());
    EXPECT_EQ(Level(ROOT_OF_FIRST), 0);
    EXPECT_EQ(panel->SelectedTraitId(), ROOT_OF_FIRST);
    EXPECT_EQ(powerChanges, 1);
    // Both levels are refunded in full, which brings the count back to the 100 held before the
    // first level up.
    EXPECT_EQ(Held(APPLE), 100);
    EXPECT_EQ(Held(BLUE_GEM), 1000 - price);
    EXPECT_EQ(user.Flags().GetLastTraitID(), -1);
}

TEST_F(UITraitInfoPanelTest, ATappedTraitIsChosenAndFramed) {
    const Ref<UITraitInfoPanel> panel = Open();
    UITraitSlot* root = TreeSlot(ROOT_OF_FIRST);
    UITraitSlot* branch = TreeSlot(BRANCH_OF_FIRST);
    ASSERT_TRUE(root && branch);
    EXPECT_TRUE(IsShownBelow(*root, "SelectImageObj"));
    EXPECT_FALSE(IsShownBelow(*branch, "SelectImageObj"));

    branch->OnSlotClick();
    EXPECT_EQ(panel->SelectedTraitId(), BRANCH_OF_FIRST);
    EXPECT_TRUE(IsShownBelow(*branch, "SelectImageObj"));
    EXPECT_FALSE(IsShownBelow(*root, "SelectImageObj"));
    // The large icon of the choice raises no event of its own, and shows no level.
    const Node* chosen = panel->GetNode().FindDescendant("TraitSlot");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(WordsOf("LevelText", chosen), "");
}

TEST_F(UITraitInfoPanelTest, ALevelLiftsTheVeilAndAMaxedRootLightsItsLines) {
    user.Items().SetItem(APPLE, 100);
    Open();
    UITraitSlot* root = TreeSlot(ROOT_OF_FIRST);
    ASSERT_TRUE(root);
    EXPECT_TRUE(IsShownBelow(*root, "CoverObj"));
    EXPECT_EQ(WordsOf("LevelText", &root->GetNode()), "0/10");

    Tap("LevelUpBtn");
    EXPECT_FALSE(IsShownBelow(*root, "CoverObj"));
    EXPECT_EQ(WordsOf("LevelText", &root->GetNode()), "1/10");
    // One level lifts the veil but does not light the line: that takes a maxed root, as the check
    // after the loop shows.
    EXPECT_EQ(LineColor(ROOT_TO_FIRST_BRANCH), CommonUI::GetCustomColor(CustomColorType::GRAY));

    // Starts at 1 because one level is already bought. With the maximum of 10 shown in the label,
    // the loop taps nine times, for levels 1 to 9, and ends at 10.
    for (int level = 1; level < TableManager::TraitInfoTable()[ROOT_OF_FIRST].MaxLevel; ++level) {
        Tap("LevelUpBtn");
    }
    EXPECT_EQ(LineColor(ROOT_TO_FIRST_BRANCH), CommonUI::GetCustomColor(CustomColorType::DARK_GREEN));
    // The branch itself has no level yet, so the line leading on from it stays gray although the
    // one leading to it is lit.
    EXPECT_EQ(LineColor(BRANCH_TO_FIRST_LEAF), CommonUI::GetCustomColor(CustomColorType::GRAY));
    // The first group has no group below it to be joined to.
    EXPECT_FALSE(LineOfFirstGroup(FROM_BELOW).ActiveSelf());
}

// The root of the second group needs a maxed leaf of the first: only the line from that leaf lights.
TEST_F(UITraitInfoPanelTest, ALineFromTheGroupBelowLightsOnlyFromAMaxedLeaf) {
    constexpr int64_t FIRST_LEAF_OF_FIRST = 105;
    user.Items().SetItem(APPLE, 1000);
    // The order matters, since a trait refuses to level until the one it hangs from is maxed:
    // root, then branch, then leaf.
    for (const int64_t id : {ROOT_OF_FIRST, BRANCH_OF_FIRST, FIRST_LEAF_OF_FIRST}) {
        LevelUpTraitErrorType error{};
        while (!user.Traits().IsMaxTraitLevel(id)) {
            // The assertion also guards the loop. A refused level up would leave the trait below
            // its maximum and the loop would never end.
            ASSERT_TRUE(user.Traits().LevelUpTrait(id, error)) << id;
        }
    }
    Open();
    const std::vector<UITraitInfoPanelSlot*> rows = Node::FindComponents<UITraitInfoPanelSlot>();
    ASSERT_GE(rows.size(), 2u);
    // Counted from the end, as the lowest row is the first group and the one before it the second.
    // The size check above keeps the unsigned subtraction from wrapping round.
    const Node& secondGroup = rows[rows.size() - 2]->GetNode();
    const auto colorOf = [&](std::string_view line) {
        return secondGroup.FindDescendant(line)->GetComponent<Image>()->GetColor();
    };
    EXPECT_EQ(colorOf("l0"), CommonUI::GetCustomColor(CustomColorType::DARK_GREEN));
    EXPECT_EQ(colorOf("l1"), CommonUI::GetCustomColor(CustomColorType::GRAY));
    EXPECT_EQ(colorOf("l2"), CommonUI::GetCustomColor(CustomColorType::GRAY));
}

TEST_F(UITraitInfoPanelTest, AGroupShortOfALeafHasNoLineToIt) {
    // The rows to keep are gathered in a table of their own, so the shared table is not changed
    // while it is being walked. The swap comes before Open, which draws the rows from it.
    Table<TraitInfoData> shorter;
    for (const TraitInfoData& row : TableManager::TraitInfoTable().Values()) {
        if (row.Id != LAST_LEAF_OF_FIRST) {
            shorter.Add(row.Id, row);
        }
    }
    ReplaceRows(TableManager::TraitInfoTable(), shorter);

    Open();
    EXPECT_FALSE(LineOfFirstGroup(BRANCH_TO_LAST_LEAF).ActiveSelf());
    EXPECT_TRUE(LineOfFirstGroup(BRANCH_TO_FIRST_LEAF).ActiveSelf());
}

TEST_F(UITraitInfoPanelTest, RowsBeyondTheTablesGroupsStayHidden) {
    // The layout has a row for each shipped group; a table with fewer leaves the rest empty.
    Table<TraitInfoData> two;
    for (const TraitInfoData& row : TableManager::TraitInfoTable().Values()) {
        if (row.GroupId <= 2) {
            two.Add(row.Id, row);
        }
    }
    ReplaceRows(TableManager::TraitInfoTable(), two);

    const Ref<UITraitInfoPanel> panel = Open();
    EXPECT_EQ(panel->GetNode().GetComponentsInChildren<UITraitInfoPanelSlot>().size(), 2U);
    EXPECT_EQ(panel->SelectedTraitId(), ROOT_OF_FIRST);
}

TEST_F(UITraitInfoPanelTest, TheOpenPanelShowsWhatAFreshOpeningWouldAfterApplesDrop) {
    ExpectFollowsTheState([&]() -> UIManagedPanel& { return *Open(); },
                          [&] { user.Items().SetItem(APPLE, 100); });
}

TEST_F(UITraitInfoPanelTest, TheChosenTraitOutlastsAChange) {
    const Ref<UITraitInfoPanel> panel = Open();
    UITraitSlot* other = nullptr;
    for (UITraitSlot* slot : Node::FindComponents<UITraitSlot>()) {
        // Any tree icon but the root's will do, because the root is what an opening chooses by
        // default.
        if (slot->InvokeEvent && slot->TraitId != ROOT_OF_FIRST) {
            other = slot;
            break;
        }
    }
    ASSERT_NE(other, nullptr);
    other->OnSlotClick();
    Step();
    const int64_t chosen = panel->SelectedTraitId();
    // If the choice were still the root, the final check could not tell a kept choice from one
    // that fell back to the default.
    ASSERT_NE(chosen, ROOT_OF_FIRST);
    user.Items().SetItem(APPLE, 100);
    Step();
    EXPECT_EQ(panel->SelectedTraitId(), chosen);
}

}  // namespace
}  // namespace ember
