// The pages of the tutorial that lie inside the growth screens: each finds the control of the screen that the
// previous press opened, by the names that the screen's template gives it, and highlights it.

#include <algorithm>

#include "core/options/OptionManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/runes/RuneEquipmentRules.h"
#include "player/rules/skills/SkillRules.h"
#include "screens/character/UIAbilityInfoPopup.h"
#include "screens/character/UICharacterView.h"
#include "screens/character/UICharacterViewPromotionSlot.h"
#include "screens/character/UICharacterViewStatSlot.h"
#include "screens/character/UICharacterViewStatUpgradeSlot.h"
#include "screens/dolls/UIDollView.h"
#include "screens/dolls/UIDollViewBossDollSlot.h"
#include "screens/equipment/UIEquipmentInfoPopup.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/inventory/UIItemView.h"
#include "screens/items/UIItemInfoPopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/manufacture/UIItemViewManufacture.h"
#include "screens/manufacture/UIManufactureInfoPopup.h"
#include "screens/quick_menu/QuickMenuType.h"
#include "screens/runes/UIRuneInfoPanel.h"
#include "screens/runes/UIRuneSlot.h"
#include "screens/runes/info/UIRuneInfoPopup.h"
#include "screens/skill_bar/UIBattleSkillSlot.h"
#include "screens/skill_bar/UIGamePanelSkillListView.h"
#include "screens/skills/UISkillInfoPopup.h"
#include "screens/skills/UISkillSlot.h"
#include "screens/skills/UISkillView.h"
#include "screens/store/UIStoreConfirmPopup.h"
#include "screens/store/UIStoreView.h"
#include "screens/store/UIStoreViewSlot.h"
#include "screens/tutorial/GuideControls.h"
#include "screens/tutorial/TutorialControls.h"
#include "screens/tutorial/UITutorialPanel.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/MissionRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/rows/SummonRows.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"

namespace ember {

namespace {

using enum TrainingMissionType;

/// The missions whose stat page names its button by the mission's id.
constexpr int64_t STAT_POINT_MISSION_ID = 3000;
constexpr int64_t AGI_LEVEL_MISSION_ID = 11000;

// The tab index that the third page of the buy mission hands to the store view's `OnTabBtnClick`.
constexpr int NORMAL_ITEM_STORE_TAB = 1;

using namespace TutorialControls;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// The lookup runs afresh on each call, so a page does not hold on to a screen that may have closed
// since the page before. The result can be null, and the pages treat that as the end of the guide.
template <class Screen>
Screen* Shown() {
    return Node::FindComponent<Screen>();
}

bool AutoEquipsSkills() {
    return OptionManager::GetOption(OptionType::AUTO_EQUIP_SKILL) == 1;
}

/// Scrolls a recycling list to the entry at `index` of `count`, and gives the slot that now shows it. The
/// entry then leads the list, in sight, so that no later scroll hands its slot to another entry.
template <class Slot, class Shows>
Slot* ScrollToSlot(Node* listNode, int index, int count, Shows shows) {
    UIReuseScrollView* list = listNode ? listNode->GetComponent<UIReuseScrollView>() : nullptr;
    // An entry that was not found or an empty list stops here, before the division by `count`
    // below.
    if (!list || index < 0 || count <= 0) {
        return nullptr;
    }
    // Both casts matter: the position is a fraction of the list, so entry 3 of 12 gives 0.25,
    // where integer division would give 0 for every entry.
    list->MoveTo(static_cast<float>(index) / static_cast<float>(count));
    list->Refresh(false);
    // The slots are searched only after the move and the refresh, since a recycling list hands its
    // few slots to other entries as it scrolls. The slot is therefore known by what it shows now,
    // not by its place among the children.
    for (Slot* slot : list->GetNode().template GetComponentsInChildren<Slot>()) {
        if (shows(*slot)) {
            return slot;
        }
    }
    return nullptr;
}

// The goal itself does not count as below: with a goal of 4, a piece at +3 passes and one at +4
// does not.
bool IsBelowGoal(int upgrade) {
    return upgrade < GameVariables::TrainingMissionUpgradeAll4PlusValue;
}

// Reads the upgrade from the player's records by the piece's key. A key with no record reads as 0,
// the same as a piece that was never upgraded.
int UpgradeOf(int64_t dbKey) {
    const UserEquipmentInfo* piece = User().Equipment().GetEquipment(dbKey);
    return piece ? piece->Upgrade : 0;
}

/// The first worn piece below +4, or null.
UIEquipmentSlot* WornSlotBelowGoal() {
    const Node* worn = GuideControls::Within(Shown<UIItemView>(), WORN_SLOTS.path);
    if (!worn) {
        return nullptr;
    }
    for (UIEquipmentSlot* slot : worn->GetComponentsInChildren<UIEquipmentSlot>()) {
        // A key of 0 marks a slot with nothing in it. Without that test an empty slot could be
        // taken for a piece that still needs upgrading.
        if (slot->DBKey() != 0 && IsBelowGoal(slot->Upgrade())) {
            return slot;
        }
    }
    return nullptr;
}

/// The slot of the first entry of one of the item view's sorted lists that the test accepts, scrolled into
/// view; `shows` tells the slot that shows that entry.
template <class Slot, class Entry, class Accepts, class Shows>
Slot* ListedSlot(const std::vector<Entry*> UIItemView::* list, const ScreenControl& listControl,
                 Accepts accepts, Shows shows) {
    // The result is null in three cases: the item view is not open, no entry passes the test, or
    // no slot shows the entry after the scroll. The callers store the result as it is and end the
    // guide on null.
    UIItemView* view = Shown<UIItemView>();
    if (!view) {
        return nullptr;
    }
    const std::vector<Entry*>& entries = view->*list;
    // The search runs over the view's data and not over its slots, because an entry further down
    // the list may have no slot yet. Its index then tells where to scroll.
    const auto found = std::ranges::find_if(entries, [&](const Entry* entry) { return accepts(*entry); });
    if (found == entries.end()) {
        return nullptr;
    }
    const Entry& entry = **found;
    return ScrollToSlot<Slot>(GuideControls::Within(view, listControl.path),
                              static_cast<int>(found - entries.begin()), static_cast<int>(entries.size()),
                              [&](const Slot& slot) { return shows(slot, entry); });
}

// Slots are matched by the key of the single piece, since two pieces can share an item id and
// differ in their upgrade.
template <class Accepts>
UIEquipmentSlot* ListedEquipment(Accepts accepts) {
    return ListedSlot<UIEquipmentSlot>(&UIItemView::sortedEquipmentList, EQUIPMENT_LIST, accepts,
                                       [](const UIEquipmentSlot& slot, const UserEquipmentInfo& piece) {
                                           return slot.DBKey() == piece.DBKey;
                                       });
}

// Items are matched by item id, which is also what the tests of the callers look up in the item
// table.
template <class Accepts>
UIItemSlot* ListedItem(Accepts accepts) {
    return ListedSlot<UIItemSlot>(
        &UIItemView::sortedItemList, ITEM_LIST, accepts,
        [](const UIItemSlot& slot, const UserItemInfo& item) { return slot.ItemId() == item.ItemId; });
}

/// Wearing a piece where one at +4 is worn already would undo the goal in that slot.
bool SlotStillBelowGoal(int64_t itemId) {
    // An empty slot counts as still below the goal, and so does an item id without a table row,
    // since both leave `worn` null. With a goal of 4, a slot wearing +2 gives true and one wearing
    // +4 gives false.
    const ItemInfoData* row = TableManager::ItemInfoTable().TryGetValue(itemId);
    const UserEquipmentInfo* worn = row ? User().Equipment().GetEquippedEquipmentInfo(row->Type) : nullptr;
    return !worn || IsBelowGoal(worn->Upgrade);
}

/// A held box that grants a piece for a slot in which nothing is worn, as the starter kit does: the +4
/// missions open it when no listed piece is left to wear, or its pieces would never reach the slots.
bool FillsEmptySlot(const ItemInfoData& box) {
    // The link id names a summon group only for this link type, so the type has to be tested
    // before the id is looked up.
    if (box.LinkType != ItemLinkType::SUMMON_ITEM) {
        return false;
    }
    const auto* group = TableManager::CachedSummonItemInfoTable().GetValue(box.LinkId);
    if (!group) {
        return false;
    }
    // One fitting entry is enough: a box that lists a weapon and a helmet passes when only the
    // helmet's slot is empty. The test covers what the box lists, not what opening it will give.
    return std::ranges::any_of(*group, [](const SummonItemInfoData* entry) {
        const ItemInfoData* piece = TableManager::ItemInfoTable().TryGetValue(entry->ItemId);
        return piece && User().Equipment().IsEquipmentItemType(piece->Id) &&
               !User().Equipment().GetEquippedEquipmentInfo(piece->Type);
    });
}

bool IsEquipmentBox(const UserItemInfo& item) {
    const ItemInfoData* row = TableManager::ItemInfoTable().TryGetValue(item.ItemId);
    // A record with a count of 0 is no box to open, so the count is tested along with the row.
    return row && item.Count > 0 && FillsEmptySlot(*row);
}

bool HoldsEquipmentBox() {
    const std::vector<UserItemInfo*> held = User().Items().GetUserItemList();
    return std::ranges::any_of(held, [](const UserItemInfo* item) { return IsEquipmentBox(*item); });
}

bool OwnsAnyDoll() {
    // Goes through the whole doll table and asks for each id, stopping at the first doll that the
    // player has.
    for (const auto& [dollId, row] : TableManager::DollInfoTable()) {
        if (User().Dolls().HasDoll(dollId)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Picks the group of pages by mission type alone; the page number is passed on and read there. The
// groups rely on this split, as some of them treat their last type as the `default` or `else`
// case. A type added here must also be handled in the method it is sent to.
void UITutorialPanel::RunPage(const TrainingMissionInfoData& row, int page) {
    switch (row.MissionType) {
        case USE_STAT_POINT:
        case STAT_AGI_LEVEL:
        case UPGRADE_STAT:
        case ACQUIRE_ABILITY:
        case CLEAR_PROMOTION:
        case ACQUIRE_MYSTERIC_POWER:
        case USER_PASSIVE:
            RunCharacterPage(row, page);
            return;
        case MANUFACTURE_ITEM:
        case LEARN_SKILL:
            RunItemPage(row, page);
            return;
        case EQUIP_ITEM:
        case UPGRADE_ITEM:
        case UPGRADE_ITEM_ALL_PLUS_4:
        case EQUIP_ITEM_PLUS_4:
            RunEquipmentPage(row, page);
            return;
        case EQUIP_SKILL:
        case EQUIP_SKILL_ALL:
            RunSkillPage(row, page);
            return;
        case SUMMON_DOLL:
        case ADD_BOSS_DOLL:
            RunDollPage(row, page);
            return;
        case EQUIP_RUNE:
        case ENCHANT_RUNE:
        case ENCHANT_RUNE2:
        case ENCHANT_RUNE_ALL_PLUS:
            RunRunePage(row, page);
            return;
        case GACHA_SKILL:
        case GACHA_DOLL:
        case GACHA_RUNE:
        case BUY_ITEM:
            RunStorePage(row, page);
            return;
        case CLEAR_SIEGE:
        case CLEAR_THEME_BOSS:
            RunAdventurePage(row, page);
            return;
        // The two menu missions have a single highlight, so the page number plays no part in them.
        case USE_EXCHANGE:
            HighlightQuickMenu(QuickMenuType::EXCHANGE);
            return;
        case START_PRODUCE_SIEGE_ITEM:
            HighlightQuickMenu(QuickMenuType::SIEGE_INFO);
            return;
        default:
            return;
    }
}

// The pages hand the result of their lookup straight to this method, null included. A screen that
// did not open or a control that is not there thus ends the guide, instead of leaving the player
// on a page with nothing to press.
void UITutorialPanel::HighlightOrHide(Node* control) {
    if (!control) {
        Hide();
        return;
    }
    CreateObject(control);
}

void UITutorialPanel::HighlightConfirmButton() {
    UIConfirmPopup* popup = Shown<UIConfirmPopup>();
    if (!popup) {
        Hide();
        return;
    }
    // The copy is placed where the button stands, so the layout of a popup that has only just
    // opened must be settled before the button is handed on.
    RectTransform::Of(popup->GetNode()).RebuildLayout();
    // Buttons that the popup does not use stay in its list but are hidden, so the first entry of
    // the list need not be the first one the player sees.
    const auto first = std::ranges::find_if(
        popup->BtnList, [](const Ref<UIButton>& button) { return button && button->ActiveInHierarchy(); });
    HighlightOrHide(first == popup->BtnList.end() ? nullptr : &(*first)->GetNode());
}

void UITutorialPanel::RunCharacterPage(const TrainingMissionInfoData& row, int page) {
    UICharacterView* view = Shown<UICharacterView>();
    switch (row.MissionType) {
        case USE_STAT_POINT:
        case STAT_AGI_LEVEL: {
            // The button depends on the mission's id and not on its type: id 11000 takes the +10
            // button and id 3000 the one that spends all. Another id leaves the name empty, and
            // the guide ends below. A new stat mission therefore needs its own case here.
            const std::string_view button = row.Id == AGI_LEVEL_MISSION_ID    ? STAT_LEVEL_UP_10.path
                                            : row.Id == STAT_POINT_MISSION_ID ? STAT_LEVEL_UP_ALL.path
                                                                              : "";
            const StatType type = GameVariables::TrainingMissionAgiLevelStatType;
            if (!view || button.empty()) {
                Hide();
                return;
            }
            // The slot is scrolled into sight before its button is highlighted, because the copy
            // takes the place where the button stands at that moment.
            view->MoveStatSlotPosition(type);
            const Ref<UICharacterViewStatSlot>* slot = view->CharacterStatSlotMap.Find(type);
            // Two tests are needed: `Find` gives null for a stat without an entry, and the
            // reference in an entry may itself be empty.
            HighlightOrHide(slot && *slot ? GuideControls::Within(slot->Get(), button) : nullptr);
            return;
        }
        case UPGRADE_STAT: {
            if (page == 2) {
                HighlightOrHide(GuideControls::Within(view, CharacterViewStatUpgradeTabObj.path));
                return;
            }
            const StatUpgradeType type = GameVariables::TrainingMissionCharacterUpgradeTypeGuide;
            if (!view) {
                Hide();
                return;
            }
            // As with the stat slots, the scroll comes before the highlight so that the copy lands
            // on the visible button.
            view->MoveUpgradeSlotPosition(type);
            const Ref<UICharacterViewStatUpgradeSlot>* slot = view->CharacterUpgradeSlotMap.Find(type);
            HighlightOrHide(slot && *slot ? GuideControls::Within(slot->Get(), UPGRADE_10.path) : nullptr);
            return;
        }
        case ACQUIRE_ABILITY:
            if (page == 2) {
                HighlightOrHide(GuideControls::Within(view, CharacterViewAbilityTabObj.path));
            } else if (page == 3) {
                // Looks for the first slot, in list order, whose promotion the player has reached
                // and which has an ability button. With promotion 3 reached and slots for 5, 4 and
                // 3, the loop passes over the first two and stops at index 2.
                const int64_t reached = User().Character().GetPromotion();
                Node* button = nullptr;
                // `view` is tested before the list is read, so a closed character view skips the
                // loop and leaves the button null.
                for (size_t index = 0; view && !button && index < view->PromotionSlotList.size(); ++index) {
                    const Ref<UICharacterViewPromotionSlot>& slot = view->PromotionSlotList[index];
                    if (slot && slot->Promotion <= reached) {
                        view->MovePromotionSlotPosition(static_cast<int>(index));
                        button = GuideControls::Within(slot.Get(), ABILITY_BTN.path);
                    }
                }
                HighlightOrHide(button);
            } else {
                HighlightOrHide(GuideControls::Within(Shown<UIAbilityInfoPopup>(), ABILITY_RESET.path));
            }
            return;
        case CLEAR_PROMOTION:
            if (page == 2) {
                HighlightOrHide(GuideControls::Within(view, CharacterViewPromotionBtnObj.path));
            } else if (page == 3) {
                HighlightOrHide(GuideControls::Within(view, PROMOTION_BTN.path));
            } else if (page == 4) {
                HighlightConfirmButton();
            } else {
                // The last page presses the confirm button that page 4 highlighted, on the
                // player's behalf, and then ends the guide. The press comes first, while the
                // highlight's control is still remembered.
                PressRemembered();
                Hide();
            }
            return;
        case ACQUIRE_MYSTERIC_POWER:
            HighlightOrHide(GuideControls::Within(view, CharacterViewMystericBtnObj.path));
            return;
        // Of the types that `RunPage` sends here, only `USER_PASSIVE` is left for this case.
        default:
            HighlightOrHide(GuideControls::Within(view, CharacterViewPassiveBtnObj.path));
            return;
    }
}

void UITutorialPanel::RunItemPage(const TrainingMissionInfoData& row, int page) {
    UIItemView* view = Shown<UIItemView>();
    if (row.MissionType == MANUFACTURE_ITEM) {
        if (page == 2) {
            HighlightOrHide(GuideControls::Within(view, ItemViewManufactureTabObj.path));
        } else if (page == 3) {
            const UIItemViewManufacture* manufacture = Shown<UIItemViewManufacture>();
            // The map is keyed by the mission's sub value, here the thing to manufacture. Without
            // the view the iterator is a default one that belongs to no map.
            const auto slot = manufacture ? manufacture->manufactureSlotMap.find(row.MissionSubValue)
                                          : decltype(manufacture->manufactureSlotMap)::const_iterator{};
            // The order of the tests matters: `manufacture` comes first, so the default iterator
            // is neither compared nor followed when the view is not open.
            const bool found = manufacture && slot != manufacture->manufactureSlotMap.end() && slot->second;
            HighlightOrHide(found ? GuideControls::Within(slot->second.Get(), MANUFACTURE_SLOT_BTN.path)
                                  : nullptr);
        } else {
            HighlightOrHide(GuideControls::Within(Shown<UIManufactureInfoPopup>(), MANUFACTURE_BTN.path));
        }
        return;
    }
    // The skill book of the mission's skill, read from the consumables.
    if (page == 2) {
        HighlightOrHide(GuideControls::Within(view, ItemViewConsumableTabObj.path));
    } else if (page == 3) {
        // The slot is kept in the field because the next page presses it. Both tests are needed,
        // since a link id means a skill only on an item whose link type is a skill book.
        itemSlot = ListedItem([&](const UserItemInfo& item) {
            const ItemInfoData* itemRow = TableManager::ItemInfoTable().TryGetValue(item.ItemId);
            return itemRow && itemRow->LinkType == ItemLinkType::SKILL_BOOK &&
                   itemRow->LinkId == row.MissionSubValue;
        });
        HighlightOrHide(itemSlot ? &itemSlot->GetNode() : nullptr);
    } else {
        if (!itemSlot) {
            Hide();
            return;
        }
        // The press opens the item's popup, and the popup is looked up right after it in the same
        // call. The use button can be found only in this order.
        itemSlot->OnBtnClick();
        HighlightOrHide(GuideControls::Within(Shown<UIItemInfoPopup>(), SKILL_BOOK_USE_ALL.path));
    }
}

// Tries three ways in order: a worn piece below the goal, then a listed one, then a box that can
// fill an empty slot. Worn pieces come first because they need no equipping. When all three fail,
// the guide ends.
void UITutorialPanel::HighlightEquipmentBelowGoal(bool everySlot) {
    if (UIEquipmentSlot* worn = WornSlotBelowGoal()) {
        equipMentSlot = worn;
        MoveNextTutorial();
        return;
    }
    // For a single upgrade a listed piece below the goal is enough. With `everySlot`, a +0 helmet
    // is passed over while a +4 helmet is worn, but is taken when the worn one is at +2 or the
    // slot is empty.
    equipMentSlot = ListedEquipment([everySlot](const UserEquipmentInfo& piece) {
        return IsBelowGoal(piece.Upgrade) && (!everySlot || SlotStillBelowGoal(piece.ItemId));
    });
    // The box pages are put in between the equipment pages, so the page limit grows by their
    // number: a limit of 8 becomes 12 until `RunBoxPage` takes the four off again. From here
    // `openingBox` sends the following pages to that method.
    if (!equipMentSlot && everySlot && HoldsEquipmentBox()) {
        openingBox = true;
        maxTutorialPage += BOX_PAGES;
        HighlightOrHide(GuideControls::Within(Shown<UIItemView>(), ItemViewConsumableTabObj.path));
        return;
    }
    HighlightOrHide(equipMentSlot ? &equipMentSlot->GetNode() : nullptr);
}

void UITutorialPanel::RunBoxPage(int page) {
    // Page 2 has already highlighted the consumables tab, so this method sees steps 1 to 4: page 3
    // is step 1, the box itself, and page 6 is step 4, the return to the equipment.
    const int step = page - FIRST_EQUIPMENT_PAGE;
    if (step == 1) {
        itemSlot = ListedItem(IsEquipmentBox);
        HighlightOrHide(itemSlot ? &itemSlot->GetNode() : nullptr);
    } else if (step == 2) {
        if (!itemSlot) {
            Hide();
            return;
        }
        itemSlot->OnBtnClick();
        HighlightOrHide(GuideControls::Within(Shown<UIItemInfoPopup>(), ITEM_USE_ONE.path));
    } else if (step == 3) {
        // The popup may have closed by itself once the box was used. The pop is made only while it
        // still shows, or it would take another panel off the stack, such as the item view that
        // the next highlight needs.
        if (Shown<UIItemInfoPopup>()) {
            UIPanelStackManager::Instance().PopPanel();
        }
        HighlightOrHide(GuideControls::Within(Shown<UIItemView>(), ItemViewEquipmentTabObj.path));
    } else {
        // The box is open: the guide goes on from its equipment page, with the new pieces listed.
        openingBox = false;
        // The flag, the limit and the page are all put back before the search, because the search
        // may change them again: it turns the page from `tutorialPage`, or starts another round of
        // box pages when a further box is needed.
        maxTutorialPage -= BOX_PAGES;
        tutorialPage = FIRST_EQUIPMENT_PAGE;
        HighlightEquipmentBelowGoal(true);
    }
}

// Pressing the slot opens its popup within the call, so the control is looked up only afterwards.
// An empty slot reference or a popup without that control ends the guide.
void UITutorialPanel::PressEquipmentAndHighlight(std::string_view control) {
    if (!equipMentSlot) {
        Hide();
        return;
    }
    equipMentSlot->OnSlotClick();
    HighlightOrHide(GuideControls::Within(Shown<UIEquipmentInfoPopup>(), control));
}

void UITutorialPanel::RunEquipmentPage(const TrainingMissionInfoData& row, int page) {
    if (row.MissionType == EQUIP_ITEM) {
        if (page == 2) {
            // This mission wants one certain item, so its upgrade does not matter and the first
            // listed piece with that id is taken.
            equipMentSlot = ListedEquipment(
                [&](const UserEquipmentInfo& piece) { return piece.ItemId == row.MissionSubValue; });
            HighlightOrHide(equipMentSlot ? &equipMentSlot->GetNode() : nullptr);
        } else if (equipMentSlot) {
            PressEquipmentAndHighlight(EQUIP_BTN.path);
        }
        return;
    }
    // Only `UPGRADE_ITEM` is content with one piece; the other two types that reach this line go
    // through every slot.
    const bool everySlot = row.MissionType != UPGRADE_ITEM;
    // This test must come before the page numbers are read, since pages 3 to 6 mean something else
    // while a box is being opened.
    if (openingBox && everySlot) {
        RunBoxPage(page);
        return;
    }
    if (page == FIRST_EQUIPMENT_PAGE) {
        HighlightEquipmentBelowGoal(everySlot);
        return;
    }
    if (!everySlot) {
        PressEquipmentAndHighlight(LEFT_UPGRADE_BTN.path);
        return;
    }
    // The missions that take every worn piece to +4: wear the piece, then upgrade it four times.
    if (page == 3) {
        // A worn piece below the goal needs no equipping, so the page with the equip button is
        // passed over.
        if (WornSlotBelowGoal()) {
            MoveNextTutorial();
        } else {
            PressEquipmentAndHighlight(EQUIP_BTN.path);
        }
    } else if (page == 4) {
        // Once the piece is put on, the worn slot replaces the list slot in the field, so that the
        // upgrade pages press the piece the player is wearing. Without such a slot the earlier
        // reference stays in use.
        if (UIEquipmentSlot* worn = WornSlotBelowGoal()) {
            equipMentSlot = worn;
        }
        HighlightOrHide(equipMentSlot ? &equipMentSlot->GetNode() : nullptr);
    } else if (equipMentSlot && !IsBelowGoal(UpgradeOf(equipMentSlot->DBKey()))) {
        NextPieceOrEnd();
    } else {
        PressEquipmentAndHighlight(LEFT_UPGRADE_BTN.path);
    }
}

void UITutorialPanel::NextPieceOrEnd() {
    // The next highlight lies in the item view beneath, so the piece's popup has to go first.
    if (Shown<UIEquipmentInfoPopup>()) {
        UIPanelStackManager::Instance().PopPanel();
    }
    if (User().TrainingMissions().CanReceiveTrainingMissionReward()) {
        Hide();
        return;
    }
    // The page goes back to 2 for the next piece, so the equip and upgrade pages run again for it.
    // The loop ends when the reward can be received or when no piece or box is left.
    tutorialPage = FIRST_EQUIPMENT_PAGE;
    HighlightEquipmentBelowGoal(true);
}

void UITutorialPanel::RunSkillPage(const TrainingMissionInfoData& row, int page) {
    UISkillView* view = Shown<UISkillView>();
    const bool equipAll = row.MissionType == EQUIP_SKILL_ALL;
    // The mission for all skills has no tab page, so its pages come one earlier: the skill is
    // picked on page 2 instead of 3, and its popup follows on page 3 instead of 4.
    const int slotPage = equipAll ? 2 : 3;
    if (!equipAll && page == 2) {
        HighlightOrHide(GuideControls::Within(view, SkillViewBuffTabObj.path));
        return;
    }
    if (page == slotPage) {
        // The field outlives a tutorial, so it is emptied first; otherwise the next page could
        // press a skill left from an earlier one.
        skillSlot = {};
        int64_t target = equipAll ? 0 : row.MissionSubValue;
        if (view && equipAll) {
            int equipped = 0;
            // The loop does not stop at the first fitting skill, because it also counts the
            // equipped ones. 0 stands for no target yet, which keeps the first skill that is owned
            // but not equipped.
            for (const SkillInfoData* skill : view->sortedSkillInfoList) {
                const bool owned = User().Skills().HasSkill(skill->Id);
                const bool isEquipped = owned && User().Skills().IsEquippedSkill(skill->Id);
                equipped += isEquipped ? 1 : 0;
                if (owned && !isEquipped && target == 0) {
                    target = skill->Id;
                }
            }
            // With two or more skills equipped the target is dropped and the guide ends. With one
            // equipped, the first other owned skill is highlighted.
            target = equipped > 1 ? 0 : target;
        }
        if (view && target != 0) {
            const std::vector<const SkillInfoData*>& list = view->sortedSkillInfoList;
            const auto found = std::ranges::find(list, target, &SkillInfoData::Id);
            if (found != list.end()) {
                skillSlot = ScrollToSlot<UISkillSlot>(
                    GuideControls::Within(view, SKILL_LIST.path), static_cast<int>(found - list.begin()),
                    static_cast<int>(list.size()),
                    [&](const UISkillSlot& slot) { return slot.Id() == target; });
            }
        }
        HighlightOrHide(skillSlot ? &skillSlot->GetNode() : nullptr);
        return;
    }
    if (page == slotPage + 1) {
        if (!skillSlot) {
            Hide();
            return;
        }
        skillSlot->OnSlotClick();
        HighlightOrHide(GuideControls::Within(Shown<UISkillInfoPopup>(), SKILL_EQUIP_BTN.path));
        return;
    }
    // With the option on, the guide ends after the equip button, and the pages that choose a
    // battle slot do not run.
    if (AutoEquipsSkills()) {
        Hide();
        return;
    }
    if (equipAll) {
        if (!CreateObjectbyAllSkillEquip()) {
            Hide();
        }
        return;
    }
    if (page == 5) {
        battleSkillSlot = {};
        const int empty = User().Skills().GetEmptySlotIdx();
        UIGamePanel* panel = UIGamePanel::Find();
        // A negative index means that no battle slot is free. The reference then stays empty and
        // the guide ends. Index 0 is a valid slot, hence the comparison with `>=`.
        if (empty >= 0 && panel) {
            battleSkillSlot = ScrollToSlot<UIBattleSkillSlot>(
                GuideControls::Within(&panel->GetSkillView(), BATTLE_SKILL_LIST.path), empty,
                GameVariables::MaxEquippedSkillCount,
                [&](const UIBattleSkillSlot& slot) { return slot.Index == empty; });
        }
        HighlightOrHide(battleSkillSlot ? &battleSkillSlot->GetNode() : nullptr);
        return;
    }
    // The last page presses the battle slot that page 5 found, and the guide ends whether or not
    // there was one.
    if (battleSkillSlot) {
        battleSkillSlot->OnSlotClick();
    }
    Hide();
}

void UITutorialPanel::RunDollPage(const TrainingMissionInfoData& row, int page) {
    UIDollView* view = Shown<UIDollView>();
    if (row.MissionType == SUMMON_DOLL) {
        // The button equips dolls, so it is highlighted only when the player has at least one;
        // with none the guide ends.
        HighlightOrHide(OwnsAnyDoll() ? GuideControls::Within(view, DOLL_AUTO_EQUIP.path) : nullptr);
        return;
    }
    if (page == 2) {
        HighlightOrHide(GuideControls::Within(view, DollViewBossTabBtnObj.path));
        return;
    }
    Node* acquire = nullptr;
    // Without the view the loop runs over an empty list, `acquire` stays null and the guide ends.
    // The conditional yields a copy of the list, which lives as long as the loop.
    for (const Ref<UIDollViewBossDollSlot>& slot :
         view ? view->DollViewBossDollSlotList : std::vector<Ref<UIDollViewBossDollSlot>>{}) {
        // The loop does not stop at a match, so with several dolls ready to be added the last one
        // in the list is highlighted.
        if (slot && User().BossDolls().CanAddBossDoll(slot->CurType)) {
            acquire = GuideControls::Within(slot.Get(), BOSS_DOLL_ACQUIRE.path);
        }
    }
    HighlightOrHide(acquire);
}

void UITutorialPanel::RunRunePage(const TrainingMissionInfoData& row, int page) {
    if (page == 2) {
        HighlightOrHide(GuideControls::Within(Shown<UIItemView>(), ItemViewRunePanelBtnObj.path));
        return;
    }
    UIRuneInfoPanel* panel = Shown<UIRuneInfoPanel>();
    const bool enchants = row.MissionType == ENCHANT_RUNE;
    if (page == 3) {
        // With a rune already worn, `ENCHANT_RUNE` turns straight to the page that picks a worn
        // rune. The other rune missions show the auto equip button in either case.
        if (enchants && !User().RuneEquipment().GetEquippedRuneMap().empty()) {
            MoveNextTutorial();
            return;
        }
        HighlightOrHide(GuideControls::Within(panel, RUNE_AUTO_EQUIP.path));
        return;
    }
    if (page == 4) {
        // Emptied first, because the slot of an earlier tutorial would otherwise pass the test on
        // the next page. The search then takes the first slot with a rune in it, which a key above
        // 0 shows.
        tutoRuneSlot = {};
        if (const Node* equipped = GuideControls::Within(panel, RUNE_EQUIPPED_SLOTS.path)) {
            for (UIRuneSlot* slot : equipped->GetComponentsInChildren<UIRuneSlot>()) {
                if (slot->DBKey > 0) {
                    tutoRuneSlot = slot;
                    break;
                }
            }
        }
        HighlightOrHide(tutoRuneSlot ? &tutoRuneSlot->GetNode() : nullptr);
        return;
    }
    if (!tutoRuneSlot) {
        Hide();
        return;
    }
    // The press opens the rune's popup, where the upgrade button is then looked up.
    tutoRuneSlot->OnSlotClick();
    HighlightOrHide(GuideControls::Within(Shown<UIRuneInfoPopup>(), RUNE_UPGRADE_BTN.path));
}

void UITutorialPanel::RunStorePage(const TrainingMissionInfoData& row, int page) {
    UIStoreView* view = Shown<UIStoreView>();
    if (row.MissionType != BUY_ITEM) {
        if (page == 2) {
            HighlightOrHide(GuideControls::Within(view, GachaSummonPath(row.MissionType)));
        } else {
            // The summon button highlighted on page 2 is pressed on the player's behalf before the
            // guide ends.
            PressRemembered();
            Hide();
        }
        return;
    }
    if (page == 2) {
        HighlightOrHide(GuideControls::Within(view, StoreViewNormalItemTabObj.path));
        return;
    }
    if (page == 3) {
        storeSlot = {};
        if (view) {
            // The tab is switched in code before the list is read, so that the search goes through
            // the entries this tab leaves in the view.
            view->OnTabBtnClick(NORMAL_ITEM_STORE_TAB);
            const std::vector<const StoreInfoData*>& list = view->sortedDataList;
            const auto found = std::ranges::find(list, row.MissionSubValue, &StoreInfoData::SellItemId);
            if (found != list.end()) {
                // The entry is found by the item it sells, but its slot by the store id, since two
                // offers can sell the same item.
                const int64_t storeId = (*found)->Id;
                storeSlot = ScrollToSlot<UIStoreViewSlot>(
                    GuideControls::Within(view, STORE_LIST.path), static_cast<int>(found - list.begin()),
                    static_cast<int>(list.size()),
                    [&](const UIStoreViewSlot& slot) { return slot.StoreId == storeId; });
            }
        }
        HighlightOrHide(storeSlot ? GuideControls::Within(storeSlot.Get(), STORE_BUY_BTN.path) : nullptr);
        return;
    }
    if (!storeSlot) {
        Hide();
        return;
    }
    // When the copy's own press has already bought from the slot, a second press here would do it
    // twice. The slot is pressed only when the copy could not do so.
    if (!CopyPressesItself(copiedObject.Get())) {
        storeSlot->OnBuyBtnClick();
    }
    HighlightOrHide(GuideControls::Within(Shown<UIStoreConfirmPopup>(), STORE_CONFIRM_BTN.path));
}

}  // namespace ember
