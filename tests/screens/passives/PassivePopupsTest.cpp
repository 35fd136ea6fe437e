/*
 * Tests the list of dark powers with their three passive choices, the popup that describes a
 * choice or offers to switch to it, and the list of passives the player has. Tests add powers and
 * gems straight to the player's data, open a list, tap a choice by its node name and then compare
 * the marks, the notices, the gem count and the chosen index. The power has to be owned before a
 * switch can be offered, and the tests work on the two lowest powers because their rows are in
 * view.
 */
#include <gmock/gmock.h>

#include "core/texts/Localization.h"
#include "engine/base/Errors.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/dark_powers/DarkPowerRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/dark_powers/UIDarkPowerAcquirePopup.h"
#include "screens/passives/UITotalPassiveInfoPopup.h"
#include "screens/passives/UIUserPassiveInfoPopup.h"
#include "screens/passives/UIUserPassiveSlot.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/TextNotice.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t BLUE_GEM = GameVariables::BlueGemItemId;
constexpr int HIGH_LEVEL = 500;
// Choices count from 0 while the node names count from 1: choice 1 is tapped at "p2" and marked at
// "c2", and choice 0 belongs to "p1" and "c1".
constexpr int CHOSEN = 1;
constexpr int OTHER = 0;

class PassivePopupsTest : public UITest {
protected:
    // The reference to the player is set up by its member initialiser, which runs before this
    // body, so it can already be handed to the tables here.
    PassivePopupsTest() { UseShippedTables(user, {.level = HIGH_LEVEL}); }

    /// The lowest step, which the list shows once it has scrolled to its end, and the one above it.
    static std::vector<int64_t> LowestPowers() {
        std::vector<int64_t> ids;
        for (const DarkPowerInfoData& row : TableManager::DarkPowerInfoTable().Values()) {
            ids.push_back(row.Id);
        }
        // Sorted by id so that the result does not depend on the order in which the table gives
        // its rows. At least two rows are needed.
        std::ranges::sort(ids);
        return {ids[0], ids[1]};
    }

    // Searches the row components for one that shows this power and is in view, skipping hidden
    // rows that may carry the same id. Throws when there is none, so a caller never gets a wrong
    // row.
    static UITotalPassiveInfoPopupSlot& RowOf(int64_t darkPowerId) {
        for (UITotalPassiveInfoPopupSlot* row : Node::FindComponents<UITotalPassiveInfoPopupSlot>()) {
            if (row->DarkPowerId == darkPowerId && row->ActiveInHierarchy()) {
                return *row;
            }
        }
        throw KeyNotFoundError("No row shows that dark power.");
    }

    // Reads the three marks in the order of the choices, so {false, true, false} means that choice
    // 1 is chosen. ActiveSelf looks at the mark's own switch and ignores whether its parents are
    // shown.
    static std::vector<bool> Marks(const UITotalPassiveInfoPopupSlot& row) {
        std::vector<bool> marks;
        for (const std::string_view name : {"c1", "c2", "c3"}) {
            marks.push_back(row.GetNode().FindDescendant(name)->ActiveSelf());
        }
        return marks;
    }

    void TapChoice(int64_t darkPowerId, int choice) {
        const std::string name = "p" + std::to_string(choice + 1);
        // The search is kept within one row, because the rows use the same node names for their
        // choices.
        Tap(name, &RowOf(darkPowerId).GetNode());
    }

    static std::string LastNotice() {
        std::vector<UINoticeDefault*> notices = Node::FindComponents<UINoticeDefault>();
        // Takes the last notice found, and gives an empty text when there is none.
        return notices.empty() ? ""
                               : Ref(notices.back()->GetNode().GetComponentInChildren<Text>())->PlainText();
    }

    /// Whether a node of that name is in view, below another node if given.
    static bool IsShown(std::string_view name, const Node* below = nullptr) {
        // Shown throws when the node is not in view, and that one error is turned into false.
        // Other errors pass through and fail the test.
        try {
            Shown(name, below);
            return true;
        } catch (const InvalidOperationError&) {
            return false;
        }
    }

    static bool IsAcquirePopupOpen() {
        return UIManagedPanel::Get<UIDarkPowerAcquirePopup>()->GetNode().ActiveInHierarchy();
    }

    // Only for a power the player owns, since the data found is dereferenced without a check.
    int ChosenOf(int64_t darkPowerId) const {
        return user.DarkPowers().GetDarkPowerData(darkPowerId)->SelectedPassiveIndex;
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(PassivePopupsTest, OnlyTheChoiceOfAnOwnedPowerIsMarked) {
    const std::vector<int64_t> powers = LowestPowers();
    ASSERT_TRUE(user.DarkPowers().AddDarkPower(powers[0], CHOSEN));
    PushPanel<UITotalPassiveInfoPopup>();
    EXPECT_EQ(Marks(RowOf(powers[0])), (std::vector<bool>{false, true, false}));
    // The second power is not owned, so its row must show no mark at all, not even for a default
    // choice of 0.
    EXPECT_EQ(Marks(RowOf(powers[1])), (std::vector<bool>{false, false, false}));
}

TEST_F(PassivePopupsTest, TheChosenPassiveIsOnlyDescribedAndAnotherOffersTheSwitch) {
    const std::vector<int64_t> powers = LowestPowers();
    ASSERT_TRUE(user.DarkPowers().AddDarkPower(powers[0], CHOSEN));
    PushPanel<UITotalPassiveInfoPopup>();

    TapChoice(powers[0], CHOSEN);
    ASSERT_TRUE(IsAcquirePopupOpen());
    EXPECT_FALSE(IsShown("AcquireBtn"));
    // Closes the description so that the next tap reaches the list and not the popup above it.
    PressBack();

    TapChoice(powers[0], OTHER);
    EXPECT_TRUE(IsShown("AcquireBtn"));
    PressBack();

    // A step not owned is only described.
    TapChoice(powers[1], OTHER);
    EXPECT_FALSE(IsShown("AcquireBtn"));
}

TEST_F(PassivePopupsTest, ASwitchWithoutTheBlueGemsChangesNothing) {
    const std::vector<int64_t> powers = LowestPowers();
    ASSERT_TRUE(user.DarkPowers().AddDarkPower(powers[0], CHOSEN));
    // One gem below the cost, the nearest miss. The notice, the chosen index and the gem count are
    // all checked, so neither half of the switch can happen alone.
    user.Items().SetItem(BLUE_GEM, GameVariables::ChangeDarkPowerCost - 1);
    PushPanel<UITotalPassiveInfoPopup>();
    TapChoice(powers[0], OTHER);
    Tap("AcquireBtn");

    EXPECT_EQ(LastNotice(), Localization::Dev(TextId{10464}));
    EXPECT_EQ(ChosenOf(powers[0]), CHOSEN);
    EXPECT_EQ(user.Items().GetItemCount(BLUE_GEM), GameVariables::ChangeDarkPowerCost - 1);
}

TEST_F(PassivePopupsTest, ASwitchIsPaidOnceClosesTheQuestionAndMovesTheMark) {
    const std::vector<int64_t> powers = LowestPowers();
    ASSERT_TRUE(user.DarkPowers().AddDarkPower(powers[0], CHOSEN));
    user.Items().SetItem(BLUE_GEM, 250);
    int powerChanges = 0;
    // Registered before the tap so that the event of the switch is counted. Exactly one is
    // expected, as a second would mean the change was announced twice.
    UIEventManager::Register(UIEventType::UPDATE_USER_POWER, &user, [&] { ++powerChanges; });
    PushPanel<UITotalPassiveInfoPopup>();
    TapChoice(powers[0], OTHER);
    Tap("AcquireBtn");
    EXPECT_EQ(powerChanges, 1);

    EXPECT_EQ(ChosenOf(powers[0]), OTHER);
    // The balance is worked out from the cost constant, so a double charge would show as a lower
    // number.
    EXPECT_EQ(user.Items().GetItemCount(BLUE_GEM), 250 - GameVariables::ChangeDarkPowerCost);
    EXPECT_FALSE(IsAcquirePopupOpen());
    // Only the question closes. The list below it has to stay open and move its mark from the
    // second place to the first.
    EXPECT_TRUE(UIManagedPanel::Get<UITotalPassiveInfoPopup>()->ActiveInHierarchy());
    EXPECT_EQ(Marks(RowOf(powers[0])), (std::vector<bool>{true, false, false}));
}

TEST_F(PassivePopupsTest, MyPassivesListsWhatIsGivenOrSaysThereIsNone) {
    const Ref<UIUserPassiveInfoPopup> popup = PushPanel<UIUserPassiveInfoPopup>();
    popup->SetUI(std::nullopt);
    EXPECT_TRUE(IsShown("EmptyObj"));
    // With nothing to list, either no slot was ever made or the first one is hidden, and both are
    // accepted.
    EXPECT_TRUE(Node::FindComponents<UIUserPassiveInfoPopupSlot>().empty() ||
                !Node::FindComponents<UIUserPassiveInfoPopupSlot>().front()->ActiveInHierarchy());

    UserPassiveType type{};
    int level = 0;
    // Fills type and level through its reference parameters. Only the type is used further, as the
    // test sets level 2 itself.
    DarkPowerRules::GetDarkPowerPassiveInfo(LowestPowers()[0], OTHER, type, level);
    const UserPassiveInfoData& passive = TableManager::UserPassiveInfoTable()[static_cast<int64_t>(type)];
    popup->SetUI(std::vector<PassiveData>{{.Type = type, .Level = 2}});
    EXPECT_FALSE(IsShown("EmptyObj"));
    const std::string name = Localization::Dev(passive.Name);
    // The row's text is the level text with 2 filled in, a space and the passive's name.
    EXPECT_EQ(WordsOf("NameText", &popup->GetNode()), Localization::Dev(TextId{10734}, 2) + " " + name);
    // The icon of the row carries no level of its own.
    EXPECT_FALSE(IsShown("LevelText", &Shown("slot", &popup->GetNode())));
}

TEST_F(PassivePopupsTest, TheOpenListFollowsThePowersOwnedAndChosen) {
    const std::vector<int64_t> powers = LowestPowers();
    const auto open = [&]() -> UIManagedPanel& { return *PushPanel<UITotalPassiveInfoPopup>(); };
    // This change leaves the power owned with choice 1, and the second round depends on that when
    // it switches to choice 0.
    ExpectFollowsTheState(open, [&] { ASSERT_TRUE(user.DarkPowers().AddDarkPower(powers[0], CHOSEN)); });
    // Exactly the price of one switch. It is set before the list opens, so the change under test
    // is the switch itself and not the arrival of gems.
    user.Items().SetItem(BLUE_GEM, GameVariables::ChangeDarkPowerCost);
    ExpectFollowsTheState(open, [&] {
        ChangeDarkPowerError error = ChangeDarkPowerError::NONE;
        ASSERT_TRUE(user.DarkPowers().ChangeDarkPower(powers[0], OTHER, error));
    });
}

}  // namespace
}  // namespace ember
