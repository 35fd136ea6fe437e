/*
 * Checks what a boss doll wears, as shown on the info panel's equipment page, on the card in the
 * doll tab and in the equipment popup. The fixture acquires one doll; helpers then leave it with
 * the first slot page alone or open the further slots, and afterwards open one of the screens.
 * Lock data is edited before a screen opens, because the opening helpers hand it to the content
 * rules. The tests compare the nodes on the screen with the answers of the equipment rules behind
 * them.
 */
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/contents/OpeningCheck.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stages/StageRules.h"
#include "screens/boss_dolls/UIBossDollInfoPanel.h"
#include "screens/boss_dolls/UIBossDollSlotUpgradePopup.h"
#include "screens/dolls/UIDollView.h"
#include "screens/equipment/UIEquipmentInfoPopup.h"
#include "tables/GameVariables.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr BossDollType DOLL = BossDollType::UNCOMMON;
// These are item ids. AddPiece turns one into a piece of the player's own with its own DBKey, and
// it is the key, not the item id, that the equip calls take.
constexpr int64_t WEAPON = 10101;
constexpr int64_t BETTER_WEAPON = 10102;
constexpr int64_t LEGGINGS_OF_GRADE_4 = 10404;
constexpr int64_t ARMOR = 10301;

class UIBossDollEquipmentPageTest : public UITest {
protected:
    // Acquiring the doll uses up one of its level-up material, so one is granted first; without it
    // AddBossDoll would be refused.
    UIBossDollEquipmentPageTest() {
        user.Items().SetItem(BossDollRules::GetBossDollLevelUpMaterialId(DOLL), 1);
        EXPECT_TRUE(user.BossDolls().AddBossDoll(DOLL));
    }

    // Opening the further slots takes two things: the lock switched off in the tables and the
    // stage cleared in the player's records.
    void OpenExpansion() {
        Edit(shared->contentsLock, [](auto& lock) { lock.bossDollExpandSlot = false; });
        user.Stages().AddClearStage(OpeningStage::BOSS_DOLL_SLOTS_CLEARED);
    }

    int64_t AddPiece(int64_t itemId) {
        return user.Equipment().AddEquipment(itemId, 0, LogSourceType::store)->DBKey;
    }

    /// Opens the further slots with the leggings' slot at two stars and the gloves' closed, and dresses the
    /// doll in leggings too good for their slot; answers whether they were put on.
    bool ExpandWithStarredLeggingsAndAClosedGlove() {
        // The slot levels are set before the piece goes on. The leggings are of grade 4 and their
        // slot has 2 stars, yet the rules are expected to accept them here, while the popup's
        // button refuses the same match. Level 0 is what makes the glove slot closed.
        OpenExpansion();
        BossDollEquipmentRules& equipment = user.BossDollEquipment();
        equipment.SetBossDollSlotLevel(DOLL, ItemType::LEGGINGS, 2);
        equipment.SetBossDollSlotLevel(DOLL, ItemType::GLOVE, 0);
        return equipment.EquipBossDollEquipment(DOLL, AddPiece(LEGGINGS_OF_GRADE_4));
    }

    // The lock data goes in first, then the doll is named, and the tab is picked last, since its
    // content is about that doll. No frame is stepped here, unlike in OpenDollTab.
    Ref<UIBossDollInfoPanel> OpenPage() {
        user.Contents().SetContentsLockData(*shared->contentsLock);
        Ref<UIBossDollInfoPanel> panel = PushPanel<UIBossDollInfoPanel>();
        panel->SetUI(DOLL);
        panel->OnTabBtnClick(static_cast<int>(UIBossDollInfoPanel::TabType::EQUIPMENT));
        return panel;
    }

    void OpenDollTab() {
        user.Contents().SetContentsLockData(*shared->contentsLock);
        Ref<UIDollView> view = Ref(Show("<UIDollView/>")->GetComponent<UIDollView>());
        view->Show();
        view->OnTabBtnClick(static_cast<int>(UIDollView::TabType::BOSS));
        Step();
    }

    // Shown throws when it finds no such node on the screen, and this turns that into an answer
    // that a test can expect. A missing parent also gives false, so a false answer is best read
    // beside a true one under the same parent, as with slotPage1 and slotPage2.
    static bool IsShown(std::string_view name, std::string_view below) {
        try {
            Shown(name, &Shown(below));
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    // Members are initialised in the order they are declared, so the tables are in place before
    // the player below is made.
    std::shared_ptr<vantel::SharedStaticDataWrapper> shared = UseShippedTables();
    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(UIBossDollEquipmentPageTest, WithoutTheExpansionThreeSlotsAndFourFiltersShow) {
    // The player wears the better weapon, so the doll's list must leave it out and hold just the
    // free one. Auto equip then has to settle for that lesser weapon.
    const int64_t free = AddPiece(WEAPON);
    user.Equipment().EquipEquipment(AddPiece(BETTER_WEAPON));
    const Ref<UIBossDollInfoPanel> panel = OpenPage();

    EXPECT_TRUE(IsShown("slotPage1", "equipmentPage"));
    EXPECT_FALSE(IsShown("slotPage2", "equipmentPage"));
    EXPECT_TRUE(IsShown("filterArmor", "equipmentTabs"));
    EXPECT_FALSE(IsShown("filterLeggings", "equipmentTabs"));
    ASSERT_EQ(panel->SortedEquipmentList().size(), 1u);
    EXPECT_EQ(panel->SortedEquipmentList().front()->DBKey, free);

    Tap("autoEquipBtn");
    EXPECT_TRUE(user.BossDollEquipment().IsEquippedBossDollEquipment(DOLL, free));
    EXPECT_TRUE(IsTextShown("The best ones are now equipped."));
}

TEST_F(UIBossDollEquipmentPageTest, TheFurtherSlotsAndTheirFiltersShowWhenTheyOpenUnderThePage) {
    // The lock is off but the stage is not yet cleared, so the page opens without the further
    // slots and the change below is what brings them in.
    Edit(shared->contentsLock, [](auto& lock) { lock.bossDollExpandSlot = false; });
    const auto open = [&]() -> UIManagedPanel& { return *OpenPage(); };
    // The running fight clears the stage that opens them.
    ExpectFollowsTheState(open, [&] { user.Stages().AddClearStage(OpeningStage::BOSS_DOLL_SLOTS_CLEARED); });
}

TEST_F(UIBossDollEquipmentPageTest, APieceIsPutOnInItsPopupAndTheBackKeyComesBackToThePage) {
    const int64_t piece = AddPiece(WEAPON);
    OpenPage();
    const auto isPopupShown = [] {
        return UIManagedPanel::Get<UIEquipmentInfoPopup>()->GetNode().ActiveInHierarchy();
    };
    // Worn slots and listed pieces share the node name UIEquipmentSlot, so the search is kept to
    // the list.
    Tap("UIEquipmentSlot", &Shown("EquipmentListView"));
    ASSERT_TRUE(isPopupShown());
    PressBack();
    EXPECT_FALSE(isPopupShown());
    EXPECT_TRUE(IsShown("EquipmentListView", "equipmentPage"));

    Tap("UIEquipmentSlot", &Shown("EquipmentListView"));
    Tap("EquipBtn");
    EXPECT_FALSE(isPopupShown());
    EXPECT_TRUE(user.BossDollEquipment().IsEquippedBossDollEquipment(DOLL, piece));
    // Once worn, the piece is marked in two places: on the doll's slot and on its entry in the
    // list.
    EXPECT_TRUE(IsShown("EquipObj", "slotPage1"));
    EXPECT_TRUE(IsShown("EquipObj", "EquipmentListView"));
}

TEST_F(UIBossDollEquipmentPageTest, APieceTooGoodForItsSlotIsRefusedAndThePopupStays) {
    OpenExpansion();
    user.BossDollEquipment().SetBossDollSlotLevel(DOLL, ItemType::LEGGINGS, 2);
    const int64_t leggings = AddPiece(LEGGINGS_OF_GRADE_4);
    Ref<UIEquipmentInfoPopup> popup = PushPanel<UIEquipmentInfoPopup>();
    // The popup is opened without the page, on a list of this one piece. The owner given here has
    // to be the doll that DOLL names, as the checks below read that doll's equipment.
    popup->SetUI(EquipmentOwnerType::BOSS_DOLL_1, leggings, 0, {user.Equipment().GetEquipment(leggings)});
    Step();

    Tap("EquipBtn");
    EXPECT_TRUE(IsTextShown("The doll's slot is too low for this piece."));
    EXPECT_FALSE(user.BossDollEquipment().IsEquippedBossDollEquipment(DOLL, leggings));
    EXPECT_TRUE(popup->GetNode().ActiveInHierarchy());
}

TEST_F(UIBossDollEquipmentPageTest, TheExpandedSlotsShowTheirStarsLocksAndPiecesThatDoNotCount) {
    ASSERT_TRUE(ExpandWithStarredLeggingsAndAClosedGlove());
    BossDollEquipmentRules& equipment = user.BossDollEquipment();
    OpenPage();

    EXPECT_TRUE(IsShown("slotPage2", "equipmentPage"));
    EXPECT_TRUE(IsShown("filterChakram", "equipmentTabs"));
    // Slot 0 shows 5 stars without the test having set them, and slot 3 shows the 2 given to the
    // leggings. The "over" mark there tells that a grade 4 piece sits in a 2 star slot. Slot 4 has
    // neither stars nor a lock, and slot 5 is the closed glove slot.
    EXPECT_EQ(WordsOf("starNum", &Shown("wideSlot0")), "5");
    EXPECT_EQ(WordsOf("starNum", &Shown("wideSlot3")), "2");
    EXPECT_TRUE(IsShown("over", "wideSlot3"));
    EXPECT_FALSE(IsShown("star", "wideSlot4"));
    EXPECT_FALSE(IsShown("lock", "wideSlot4"));
    EXPECT_TRUE(IsShown("lock", "wideSlot5"));
    EXPECT_FALSE(IsShown("IconImage", "wideSlot5"));

    // The leggings are the one piece owned and are too good for their slot, so auto equip takes
    // them off and has nothing to put on in their place.
    Tap("autoEquipBtn");
    EXPECT_TRUE(equipment.GetTotalBossDollEquipmentDBKeyList({DOLL}).empty());
    EXPECT_FALSE(IsShown("over", "wideSlot3"));
}

/// The slot upgrade's dots tell of a new way to grow: opening it once is enough, so they are off behind it.
TEST_F(UIBossDollEquipmentPageTest, TheSlotUpgradeDotsGoOutAsItsPopupOpens) {
    OpenExpansion();
    for (const auto& condition : shared->bossDollEquipmentSlotOpenData.Rows()) {
        // Rows without a stage above 0 have none to clear and are passed over.
        if (condition.clearStage > 0) {
            user.Stages().AddClearStage(condition.clearStage);
        }
    }
    // The doll tab, the way to the panel, opens the slots whose conditions are met.
    user.BossDollEquipment().OpenBossDollSlot(/*showNotice=*/false);
    const Ref<UIBossDollInfoPanel> panel = OpenPage();
    // FindDescendant is used here instead of Shown, so that a dot can still be asked about when it
    // is out.
    const auto isLit = [&](std::string_view dot) {
        return panel->GetNode().FindDescendant(dot)->GetComponent<UIReddot>()->IsRedDotOn();
    };
    // Both dots must be lit beforehand, or the checks after the tap would pass without the tap
    // having done anything.
    ASSERT_TRUE(isLit("SlotUpgradeBtnRedDot"));
    ASSERT_TRUE(isLit("EquipmentTabRedDot"));

    Tap("SlotUpgradeBtn");
    ASSERT_TRUE(UIManagedPanel::Get<UIBossDollSlotUpgradePopup>()->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(isLit("SlotUpgradeBtnRedDot"));
    EXPECT_FALSE(isLit("EquipmentTabRedDot"));
}

TEST_F(UIBossDollEquipmentPageTest, TheDollTabCardShowsWhatTheDollWearsAndOpensItsPopup) {
    ASSERT_TRUE(user.BossDollEquipment().EquipBossDollEquipment(DOLL, AddPiece(WEAPON)));
    OpenDollTab();
    const auto isPopupShown = [] {
        const Ref<UIEquipmentInfoPopup> popup = UIManagedPanel::Get<UIEquipmentInfoPopup>();
        // The lookup can come back empty, so it is tested before the node is asked for.
        return popup && popup->GetNode().ActiveInHierarchy();
    };

    EXPECT_TRUE(IsShown("slotPage1", "UIDollViewBossDollSlot"));
    EXPECT_FALSE(IsShown("slotPage2", "UIDollViewBossDollSlot"));
    EXPECT_TRUE(IsShown("EquipObj", "slotPage1"));
    Tap("UIEquipmentSlot", &Shown("slotPage1"));
    ASSERT_TRUE(isPopupShown());
    PressBack();
    EXPECT_FALSE(isPopupShown());
}

TEST_F(UIBossDollEquipmentPageTest, TheDollTabCardShowsTheExpandedSlotsWithTheirStarsAndLocks) {
    ASSERT_TRUE(ExpandWithStarredLeggingsAndAClosedGlove());
    OpenDollTab();

    EXPECT_TRUE(IsShown("slotPage2", "UIDollViewBossDollSlot"));
    // Cards 3, 4 and 5 match wideSlot3 to wideSlot5 of the equipment page and must show the same
    // stars, mark and lock.
    EXPECT_EQ(WordsOf("starNum", &Shown("card3")), "2");
    EXPECT_TRUE(IsShown("over", "card3"));
    EXPECT_FALSE(IsShown("star", "card4"));
    EXPECT_FALSE(IsShown("lock", "card4"));
    EXPECT_TRUE(IsShown("lock", "card5"));
}

// A save can hold the player's weapon in the doll's armour slot as well: the slot shows empty, so auto equip
// must be able to fill it, and the doll must not wear what the player wears.
TEST_F(UIBossDollEquipmentPageTest, AutoEquipFillsASlotThatASaveGaveAPieceOfAnotherKind) {
    const int64_t weapon = AddPiece(WEAPON);
    user.Equipment().EquipEquipment(weapon);
    // The record is written directly because the rules would put a weapon in the slot of its own
    // kind. The map goes from slot kind to the DBKey of the piece worn there.
    user.Records().bossDollMap.Find(DOLL)->EquippedItemMap.Set(ItemType::ARMOR, weapon);
    const int64_t armour = AddPiece(ARMOR);
    OpenPage();

    Tap("autoEquipBtn");
    const BossDollEquipmentRules& equipment = user.BossDollEquipment();
    // The armour takes the place of the weapon's key in that slot, so one press both fills the
    // slot and ends the double wearing.
    EXPECT_TRUE(equipment.IsEquippedBossDollEquipment(DOLL, armour));
    EXPECT_FALSE(equipment.IsEquippedBossDollEquipment(DOLL, weapon)) << "the player wears it";
}

}  // namespace
}  // namespace ember
