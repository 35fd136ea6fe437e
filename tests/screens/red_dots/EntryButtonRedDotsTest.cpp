#include <span>

#include "core/options/OptionManager.h"
#include "engine/base/Format.h"
#include "player/UserInfoManager.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/red_dots/UIReddot.h"
#include "ui/red_dots/UIReddotManager.h"

namespace ember {
namespace {

using enum ReddotType;

struct EntryButton {
    std::string_view screen;
    std::string_view button;
    ReddotType dot;
    /// For a button without a name of its own: its place among the children of the named node.
    int child = -1;
};

// The buttons and tabs that lead to another screen, each with the dot of what waits behind it.
constexpr EntryButton ENTRY_BUTTONS[] = {
    {"UIGamePanel", "AdventureMapBtn", ADVENTURE_MAIN},
    {"UICharacterView", "darkPowerBtn", DARK_POEWR_PASSIVE_BTN},
    {"UICharacterView", "mystericPowerBtn", MYSTERIC_POWER_BTN},
    {"UICharacterView", "traitBtn", TRAIT_BTN},
    {"UICharacterView", "aideBtn", AIDE_BTN},
    {"UICharacterView", "soldierBtn", SOLDIER_BTN},
    {"UIItemView", "SpecialEquipmentBtnObj", SPECIAL_EQUIPMENT_BTN},
    {"UIDollView", "tabBossDolls", BOSS_DOLL_TAB_NODE},
    {"UIDollView", "RelationshipBtnObj", MONSTER_RELATIONSHIP_BTN},
    {"UIDollView", "PhantomBtnObj", PHANTOM_BTN},
    {"UIAidePanel", "artifactTab", AIDE_ARTIFACT_BTN},
    {"UIAidePanel", "potionTab", AIDE_POTION_BTN},
    {"UIAdventurePanel", "RaidBtn", RAID_BTN},
    {"UIAdventurePanel", "OrdealDungeonBtn", ORDEALDUNGEON_BTN},
    {"UIAdventurePanel", "SoulTowerDungeonBtn", SOUL_EGO_BTN},
    {"UISoulInventoryPanel", "_buttonDemonDeal", CAN_DEMONDEAL},
    {"UISoulInventoryPanel", "_buttonDemonWing", WING_BTN},
    {"UISoulInventoryPanel", "_buttonDemonEgo", EGO_BTN},
};

// What lights a main tab with no button of its own, each on the tab or button inside that leads to it.
constexpr EntryButton TAB_LEAVES[] = {
    {"UIItemView", "pageTabs", CAN_MANUFACTURE_ITEM, 1},
    {"UIItemView", "collectionBtn", CAN_ADD_COLLECTION},
    {"UIItemView", "ShowcaseBtnObj", CAN_UPDATE_SHOWCASE_EQUIPMENT},
    {"UICharacterView", "tabUpgrade", CAN_STAT_UPGRADE},
    {"UICharacterView", "tabAbility", CAN_RESET_ABILITY},
    {"UIDollView", "CollectionBtn", DOLL_COLLECTION},
    {"UIStoreView", "tabs", STORE_VIEW_FREE_STORE_ITEM, 3},
};

class EntryButtonRedDotsTest : public UITest {
protected:
    EntryButtonRedDotsTest() {
        UseShippedTables(user, {.clientTables = false});
        Make<UIReddotManager>();
        Make<OptionManager>();
        OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
        OptionManager::ApplyOptionAll();
    }

    // Builds each screen once and shows every entry button on it, whatever its screen would hide.
    void ShowEveryButton(std::span<const EntryButton> entries = ENTRY_BUTTONS) {
        std::map<std::string_view, Node*> screens;
        for (const EntryButton& entry : entries) {
            Node*& screen = screens[entry.screen];
            if (screen == nullptr) {
                screen = Show(Format("<{0}/>", entry.screen));
                // A view draws itself in its first frame, hiding what its contents keep closed.
                Step();
            }
            Node* button = screen->FindDescendant(entry.button);
            if (entry.child >= 0) {
                button = button->Children().at(static_cast<size_t>(entry.child));
            }
            for (Node* node = button; node != screen; node = node->Parent()) {
                node->SetActive(true);
            }
            buttons.emplace_back(button);
        }
    }

    bool IsDotOn(size_t index) const {
        const UIReddot* dot = buttons[index]->GetComponentInChildren<UIReddot>();
        return dot != nullptr && dot->IsRedDotOn();
    }

    UserInfoManager& user = *Make<UserInfoManager>();
    std::vector<Node*> buttons;
};

// Whatever lights one button's dot lights no other.
TEST_F(EntryButtonRedDotsTest, EachEntryButtonShowsTheDotOfWhatWaitsBehindIt) {
    ReddotType lit = NONE;
    for (const EntryButton& entry : ENTRY_BUTTONS) {
        UIReddotManager::AddCondition(entry.dot, [&lit, dot = entry.dot] { return lit == dot; });
    }
    ShowEveryButton();
    for (size_t i = 0; i < std::size(ENTRY_BUTTONS); ++i) {
        lit = ENTRY_BUTTONS[i].dot;
        StepSeconds(1);
        for (size_t other = 0; other < std::size(ENTRY_BUTTONS); ++other) {
            EXPECT_EQ(IsDotOn(other), other == i)
                << ENTRY_BUTTONS[other].button << " with " << ENTRY_BUTTONS[i].button << " lit";
        }
    }
}

TEST_F(EntryButtonRedDotsTest, EachDotThatLightsAMainTabShowsOnTheWayToItInsideTheTab) {
    ReddotType lit = NONE;
    for (const EntryButton& entry : TAB_LEAVES) {
        UIReddotManager::AddCondition(entry.dot, [&lit, dot = entry.dot] { return lit == dot; });
    }
    ShowEveryButton(TAB_LEAVES);
    for (size_t i = 0; i < std::size(TAB_LEAVES); ++i) {
        lit = TAB_LEAVES[i].dot;
        StepSeconds(1);
        EXPECT_TRUE(IsDotOn(i)) << TAB_LEAVES[i].screen << " " << TAB_LEAVES[i].button << " with "
                                << EnumName(TAB_LEAVES[i].dot) << " lit";
    }
}

}  // namespace
}  // namespace ember
