/*
 * Holds a fixed table that leads from a quest type to the control where the quest is worked at,
 * and the functions that open and find that control. A caller looks up a guide, asks IsBuilt,
 * opens the main tab itself, and then calls OpenTarget, which runs the guide's opener and searches
 * for the target. The openers that switch a page look up the shown view and do nothing without it,
 * so the tab has to be up first. Target can be asked again later without opening anything.
 */
#include "screens/quest_bar/QuestGuides.h"

#include <algorithm>
#include <array>

#include "engine/scene/Node.h"
#include "player/records/ItemRecords.h"
#include "screens/character/UICharacterView.h"
#include "screens/character/UICharacterViewStatUpgradeSlot.h"
#include "screens/crafting/CraftingScreens.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "screens/hud/MainEntries.h"
#include "screens/hud/UIMainTabView.h"
#include "screens/inventory/UIItemView.h"
#include "screens/manufacture/UIItemViewManufacture.h"
#include "screens/quick_menu/QuickMenuType.h"
#include "screens/runes/UIRuneInfoPanel.h"
#include "screens/store/UIStoreView.h"
#include "screens/tutorial/GuideControls.h"
#include "screens/tutorial/TutorialControls.h"
#include "tables/types/ContentsLockType.h"
#include "tables/types/QuestType.h"
#include "tables/types/StatUpgradeType.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

using enum QuestType;
using namespace TutorialControls;

/// The recipe whose manufacture the quest asks for.
constexpr int64_t MANUFACTURE_QUEST_ITEM = 10101;
// Used both to move the list to the slot and to look the slot up, so the two steps agree.
constexpr StatUpgradeType UPGRADE_QUEST_STAT = StatUpgradeType::MAX_POWER;

// These are passed as indexes to the views' tab handlers and have to follow their numbering.
// ITEM_PAGE_TAB and MANUFACTURE_PAGE_TAB choose the page of the item view; EQUIPMENT_ITEM_TAB
// chooses a tab within the item page.
constexpr int STORE_GACHA_TAB = 0;
constexpr int ITEM_PAGE_TAB = 0;
constexpr int MANUFACTURE_PAGE_TAB = 1;
constexpr int EQUIPMENT_ITEM_TAB = 0;
constexpr int CHARACTER_UPGRADE_TAB = 1;

// Gives null when no such view is found, which callers must check.
template <class View>
View* Shown() {
    return Node::FindComponent<View>();
}

void OpenGachaTab() {
    if (UIStoreView* store = Shown<UIStoreView>()) {
        store->OnTabBtnClick(STORE_GACHA_TAB);
    }
}

void OpenManufacturePage() {
    if (UIItemView* items = Shown<UIItemView>()) {
        items->OnTabBtnClick(MANUFACTURE_PAGE_TAB);
    }
}

void OpenEquipmentPage() {
    if (UIItemView* items = Shown<UIItemView>()) {
        items->OnTabBtnClick(ITEM_PAGE_TAB);
        items->OnItemTabBtnClick(EQUIPMENT_ITEM_TAB);
    }
}

/// The first worn piece, else the listed slot of the first piece of the sorted list.
UIEquipmentSlot* TargetEquipment(UIItemView& items) {
    if (const Node* worn = GuideControls::Within(&items, WORN_SLOTS.path)) {
        for (UIEquipmentSlot* slot : worn->GetComponentsInChildren<UIEquipmentSlot>()) {
            // A key of 0 marks a slot without a worn piece, so it is passed over.
            if (slot->DBKey() != 0) {
                return slot;
            }
        }
    }
    if (items.sortedEquipmentList.empty()) {
        return nullptr;
    }
    const int64_t itemId = items.sortedEquipmentList.front()->ItemId;
    const Node* listNode = GuideControls::Within(&items, EQUIPMENT_LIST.path);
    UIReuseScrollView* list = listNode ? listNode->GetComponent<UIReuseScrollView>() : nullptr;
    if (!list) {
        return nullptr;
    }
    // Position and content are renewed before the search, so that the slots show the start of the
    // list, where the front piece belongs.
    list->ResetPosition();
    list->Refresh(false);
    for (UIEquipmentSlot* slot : list->GetNode().GetComponentsInChildren<UIEquipmentSlot>()) {
        if (slot->Id() == itemId) {
            return slot;
        }
    }
    return nullptr;
}

/// Taps the target piece, which opens its popup.
void OpenTargetEquipment() {
    // The page is switched before the search, since the target is taken from the worn slots or the
    // equipment list.
    OpenEquipmentPage();
    if (UIItemView* items = Shown<UIItemView>()) {
        if (UIEquipmentSlot* slot = TargetEquipment(*items)) {
            slot->OnSlotClick();
        }
    }
}

void OpenRunePanel() {
    OpenEquipmentPage();
    PushPanel<UIRuneInfoPanel>();
}

void OpenExchangePanel() {
    // An empty opener is skipped, and the panel stays closed.
    if (const MainEntries::Opener& open = MainEntries::QuickMenu(QuickMenuType::EXCHANGE)) {
        open({});
    }
}

void OpenUpgradePage() {
    if (UICharacterView* character = Shown<UICharacterView>()) {
        character->OnTabBtnClick(CHARACTER_UPGRADE_TAB);
        // Moves the list to the stat after the tab switch; UpgradeSlot then finds the same stat's
        // slot as the anchor.
        character->MoveUpgradeSlotPosition(UPGRADE_QUEST_STAT);
    }
}

Component* ManufactureSlot() {
    const UIItemViewManufacture* page = Shown<UIItemViewManufacture>();
    if (!page) {
        return nullptr;
    }
    // Looked up without inserting: a recipe that has no slot on the page gives a null anchor.
    const auto found = page->manufactureSlotMap.find(MANUFACTURE_QUEST_ITEM);
    return found == page->manufactureSlotMap.end() ? nullptr : found->second.Get();
}

Component* UpgradeSlot() {
    const UICharacterView* character = Shown<UICharacterView>();
    const Ref<UICharacterViewStatUpgradeSlot>* slot =
        character ? character->CharacterUpgradeSlotMap.Find(UPGRADE_QUEST_STAT) : nullptr;
    return slot ? slot->Get() : nullptr;
}

constexpr std::string_view GACHA_PAGE = "GachaPage";

// The values follow the field order of QuestGuide, and Of takes the first entry of a type.
// ENCHANT_ITEM and CRAFTING_ITEM share an opener, but only the latter has a condition of its own.
// MANUFACTURE_ITEM and UPGRADE_STAT name an anchor, because their target lies in one particular
// slot of a list. Quests that lead to the adventure panel are listed in UIQuestInfo.cpp instead.
constexpr std::array GUIDES = {
    QuestGuide{GACHA_DOLL, ContentsLockType::STORE_VIEW, MainTabType::SHOP, OpenGachaTab, nullptr,
               DOLL_SUMMON.screen, DOLL_SUMMON.path, GACHA_PAGE, nullptr},
    QuestGuide{COMPOSE_DOLL, ContentsLockType::DOLL_VIEW, MainTabType::DOLL, nullptr, nullptr, "UIDollView",
               "ComposeAllBtn", "", nullptr},
    QuestGuide{MANUFACTURE_ITEM, ContentsLockType::CHARACTER_VIEW, MainTabType::ITEM, OpenManufacturePage,
               ManufactureSlot, MANUFACTURE_SLOT_BTN.screen, MANUFACTURE_SLOT_BTN.path, "", nullptr},
    QuestGuide{ENCHANT_ITEM, ContentsLockType::CHARACTER_VIEW, MainTabType::ITEM, OpenTargetEquipment,
               nullptr, LEFT_UPGRADE_BTN.screen, LEFT_UPGRADE_BTN.path, "", nullptr},
    QuestGuide{USE_EXCHANGE, ContentsLockType::EXCHANGE_PANEL, MainTabType::MENU, OpenExchangePanel, nullptr,
               "UIExchangePanel", "RegiAllBtn", "", nullptr},
    QuestGuide{GACHA_RUNE, ContentsLockType::STORE_VIEW, MainTabType::SHOP, OpenGachaTab, nullptr,
               RUNE_SUMMON.screen, RUNE_SUMMON.path, GACHA_PAGE, nullptr},
    QuestGuide{COMPOSE_RUNE, ContentsLockType::ITEM_VIEW, MainTabType::ITEM, OpenRunePanel, nullptr,
               "UIRuneInfoPanel", "ComposeAllBtn", "", nullptr},
    QuestGuide{GACHA_SKILL, ContentsLockType::STORE_VIEW, MainTabType::SHOP, OpenGachaTab, nullptr,
               SKILL_SUMMON.screen, SKILL_SUMMON.path, GACHA_PAGE, nullptr},
    QuestGuide{UPGRADE_SKILL, ContentsLockType::SKILL_VIEW, MainTabType::SKILL, nullptr, nullptr,
               "UISkillView", "UpgradeAllBtn", "", nullptr},
    QuestGuide{CRAFTING_ITEM, ContentsLockType::ITEM_VIEW, MainTabType::ITEM, OpenTargetEquipment, nullptr,
               "UIEquipmentInfoPopup", "CraftingBtn", "", CraftingScreens::HasCraftingPopup},
    QuestGuide{UPGRADE_STAT, ContentsLockType::CHARACTER_VIEW, MainTabType::CHARACTER, OpenUpgradePage,
               UpgradeSlot, UPGRADE_10.screen, UPGRADE_10.path, "UpgradeSlotListView", nullptr},
};

}  // namespace

namespace QuestGuides {

// The pointer leads into the constant table, so it may be kept for as long as the program runs.
const QuestGuide* Of(QuestType type) {
    const auto found = std::ranges::find(GUIDES, type, &QuestGuide::type);
    return found == GUIDES.end() ? nullptr : &*found;
}

std::span<const QuestGuide> All() {
    return GUIDES;
}

// Asks whether the screen's class is registered, not whether it is shown, so it can be called
// before anything opens.
bool IsBuilt(const QuestGuide& guide) {
    return MainEntries::HasTab(guide.tab) && ComponentType::Find(guide.screen) != nullptr &&
           (!guide.isOffered || guide.isOffered());
}

// Components of derived classes match too, and the first match is returned. An unregistered name
// ends the search before the components are walked.
Component* ShownScreen(std::string_view className) {
    const ComponentType* type = ComponentType::Find(className);
    if (!type) {
        return nullptr;
    }
    for (Component* component : Node::FindComponents<Component>()) {
        if (type->isBaseOf(component)) {
            return component;
        }
    }
    return nullptr;
}

Node* OpenTarget(const QuestGuide& guide) {
    if (guide.open) {
        guide.open();
    }
    return Target(guide);
}

// The anchor is looked up afresh on each call and not stored, so after a list is redrawn the
// answer follows the entry to its present slot.
Node* Target(const QuestGuide& guide) {
    const Component* anchor = guide.anchor ? guide.anchor() : ShownScreen(guide.screen);
    return GuideControls::Within(anchor, guide.target);
}

}  // namespace QuestGuides
}  // namespace ember
