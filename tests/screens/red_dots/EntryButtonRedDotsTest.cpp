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
    void ShowEveryButton() {
        std::map<std::string_view, Node*> screens;
        for (const EntryButton& entry : ENTRY_BUTTONS) {
            Node*& screen = screens[entry.screen];
            if (screen == nullptr) {
                screen = Show(Format("<{0}/>", entry.screen));
                // A view draws itself in its first frame, hiding what its contents keep closed.
                Step();
            }
            for (Node* node = screen->FindDescendant(entry.button); node != screen; node = node->Parent()) {
                node->SetActive(true);
            }
            buttons.emplace_back(screen->FindDescendant(entry.button));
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

}  // namespace
}  // namespace ember
