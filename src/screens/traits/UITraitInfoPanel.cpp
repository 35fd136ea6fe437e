/*
 * Shows the trait tree and lets the player raise or reset traits. A click on a tree slot travels
 * as a TRAIT_SLOT_CLICK_EVENT to the panel, which stores the id in selectedTraitId and redraws
 * through RefreshUI, the one place that fills the rows, the detail area and the price. The rules
 * object changes the levels; the panel then records the last trait, updates battle power, pays
 * with the item and marks the data for saving on close. OnCreate must have built the group order
 * before the first refresh, and a refresh must have filled the slots before
 * MoveToLastTraitPanelSlot can search them.
 */
#include "screens/traits/UITraitInfoPanel.h"

#include <algorithm>
#include <functional>

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/rules/traits/TraitRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/top_bar/UITopBar.h"
#include "screens/traits/TraitScreens.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {

namespace {

constexpr TextId LEVEL_OF_TEXT{10087};
constexpr TextId NOT_OPEN_TEXT{10807};
constexpr TextId AT_TOP_TEXT{10067};
constexpr TextId REFUSED_TEXT{10179};
constexpr TextId LEVELLED_UP_TEXT{9958};
constexpr TextId NOTHING_TO_RESET_TEXT{10207};
constexpr TextId RESET_QUESTION_TEXT{10739};
constexpr TextId RESET_BUTTON_TEXT{10189};
constexpr TextId RESET_DONE_TEXT{11751};
constexpr TextId RESET_REFUSED_TEXT{10230};
constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId HELP_TEXT{22020};
constexpr int SAVE_CHANCE = 100;
/// After a reset the last levelled trait is none.
constexpr int64_t NO_TRAIT = -1;

/// The three kinds of line: from a leaf of the group below to this root, from the root to a branch, and from
/// a branch to its leaf.
constexpr size_t LINES_FROM_BELOW = 3;
constexpr size_t LINES_FROM_ROOT = 6;
constexpr size_t ROOT = 0;
constexpr size_t FIRST_LEAF = 4;
constexpr size_t BRANCH_TO_LEAF = 5;
constexpr size_t LINE_TO_LEAF = 2;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

TraitRules& Traits() {
    return User().Traits();
}

// The group's traits in the table's order, which also decides their places in the tree. Callers
// must test the result for null.
const std::vector<const TraitInfoData*>* GroupOf(int groupId) {
    return TableManager::CachedTraitInfoTable().GetValue(groupId);
}

}  // namespace

REGISTER_COMPONENT(UITraitSlot);

void UITraitSlot::Bind(Bindings& b) {
    b("IconImage", IconImage);
    b("LevelText", LevelText);
    b("CoverObj", CoverObj);
    b("SelectImageObj", SelectImageObj);
    b.Handler("OnSlotClick", &UITraitSlot::OnSlotClick);
}

// Without showLevel the level text is left as it is, which suits the panel's detail slot, where
// the title carries the level. The cover depends on the level alone, so it appears in either use.
void UITraitSlot::SetUI(int64_t traitId, bool showLevel, bool invokeEvent) {
    TraitId = traitId;
    InvokeEvent = invokeEvent;
    const TraitInfoData* row = TableManager::TraitInfoTable().GetValue(traitId);
    if (!row) {
        return;
    }
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, row->ResName);
    const int level = Traits().GetTraitLevel(traitId);
    if (showLevel) {
        LevelText->SetText(Localization::Dev("{0}/{1}", level, row->MaxLevel));
    }
    CoverObj->SetActive(level == 0);
}

void UITraitSlot::SetSelected(bool isSelected) {
    SelectImageObj->SetActive(isSelected);
}

// The event hands over the slot itself, and the panel reads its TraitId. The detail slot is set up
// with invokeEvent false, so a click on it selects nothing.
void UITraitSlot::OnSlotClick() {
    if (InvokeEvent) {
        UIEventManager::Call(UIEventType::TRAIT_SLOT_CLICK_EVENT, ClickTraitSlotEventData{this});
    }
}

REGISTER_COMPONENT(UITraitInfoPanelSlot);

void UITraitInfoPanelSlot::Bind(Bindings& b) {
    b("TraitSlotList", TraitSlotList);
    b("LineImageList", LineImageList);
}

// Places traits by index: 0 is the root, 1 to 3 are the branches and 4 to 6 the leaves. A
// different order within the group would therefore put traits at the wrong ends of the lines. An
// unknown group leaves the row as it was.
void UITraitInfoPanelSlot::SetUI(int traitGroupId, int64_t selectedTraitId) {
    const auto* traits = GroupOf(traitGroupId);
    if (!traits) {
        return;
    }
    for (size_t i = 0; i < TraitSlotList.size(); ++i) {
        const bool hasTrait = i < traits->size();
        TraitSlotList[i]->GetNode().SetActive(hasTrait);
        if (hasTrait) {
            const int64_t id = (*traits)[i]->Id;
            TraitSlotList[i]->SetUI(id, /*showLevel=*/true, /*invokeEvent=*/true);
            TraitSlotList[i]->SetSelected(id == selectedTraitId);
        }
    }
    for (size_t line = 0; line < LineImageList.size(); ++line) {
        if (line < LINES_FROM_BELOW) {
            SetLine(line, traitGroupId - 1, FIRST_LEAF + line, ROOT);
        } else if (line < LINES_FROM_ROOT) {
            SetLine(line, traitGroupId, ROOT, line - LINES_FROM_BELOW + 1);
        } else {
            // Each branch leads to the leaf three places after it: 1 to 4, 2 to 5, 3 to 6.
            SetLine(line, traitGroupId, line - BRANCH_TO_LEAF, line - LINE_TO_LEAF);
        }
    }
}

// Here groupId is the group the line starts in, which for the first three lines is not the row's
// own group. Both indices are checked against their groups before any trait is read.
void UITraitInfoPanelSlot::SetLine(size_t line, int groupId, size_t from, size_t to) {
    const Ref<Image>& image = LineImageList[line];
    // Group 0 comes up when the row of group 1 asks for the group below it. It counts as absent,
    // so that row hides its three incoming lines.
    const auto* fromGroup = groupId == 0 ? nullptr : GroupOf(groupId);
    // Undoes the caller's minus one for lines from below, so that the target is looked up in the
    // row's own group.
    const auto* ownGroup = GroupOf(line < LINES_FROM_BELOW ? groupId + 1 : groupId);
    // A group of fewer than seven traits has no line to what it lacks.
    const bool isShown = fromGroup && ownGroup && from < fromGroup->size() && to < ownGroup->size();
    image->GetNode().SetActive(isShown);
    if (!isShown) {
        return;
    }
    // A finished source is not enough for green: the target's own check of its previous traits
    // must pass too. Until then the line stays grey.
    const bool isOpen =
        Traits().IsMaxTraitLevel((*fromGroup)[from]->Id) && Traits().IsMaxPrevTraitLevel((*ownGroup)[to]->Id);
    CommonUI::SetCustomColor(image, isOpen ? CustomColorType::DARK_GREEN : CustomColorType::GRAY);
}

REGISTER_COMPONENT(UITraitInfoPanel);

void UITraitInfoPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("ScrollRectRt", ScrollRectRt);
    b("ContentsRt", ContentsRt);
    b("TraitSlotList", TraitSlotList);
    b("TraitSlot", TraitSlot);
    b("TraitTitleText", TraitTitleText);
    b("TraitDescText", TraitDescText);
    b("LevelUpBtn", LevelUpBtn);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b.Handler("OnLevelUpBtnClick", &UITraitInfoPanel::OnLevelUpBtnClick);
    b.Handler("OnResetBtnClick", &UITraitInfoPanel::OnResetBtnClick);
    b.Handler("OnHelpBtnClick", &UITraitInfoPanel::OnHelpBtnClick);
}

// Collects the group ids once and sorts them downwards, so groups 1, 2 and 3 fill the rows as 3,
// 2, 1. RefreshUI pairs row i with entry i of this list.
void UITraitInfoPanel::OnCreate() {
    for (const auto& [groupId, traits] : TableManager::CachedTraitInfoTable()) {
        sortedGroupIdList.push_back(groupId);
    }
    std::ranges::sort(sortedGroupIdList, std::greater{});
}

// Paired with OnDisable, which drops the registration again, so that a disabled panel no longer
// gets slot clicks.
void UITraitInfoPanel::OnEnable() {
    UIEventManager::Register(UIEventType::TRAIT_SLOT_CLICK_EVENT, this,
                             &UITraitInfoPanel::OnTraitSlotClickEvent);
}

void UITraitInfoPanel::OnDisable() {
    UIEventManager::UnregisterAll(this);
}

// The full refresh comes first because MoveToLastTraitPanelSlot looks through the rows' active
// state and the slots' ids, both set by that refresh. It also provides the default selection,
// which stays if no last trait is found.
void UITraitInfoPanel::OnOpen() {
    shouldSaveData = false;
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::TRAIT), false);
    RefreshUI(true);
    OnMaximize();
    MoveToLastTraitPanelSlot();
}

void UITraitInfoPanel::OnMaximize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::TRAIT_INFO_PANEL);
    }
}

void UITraitInfoPanel::OnMinimize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

void UITraitInfoPanel::OnClose() {
    OnMinimize();
    // Uploads once per visit, however many levels were bought, and not at all if nothing changed.
    // Both data types are named because a purchase or a reset changes trait levels and item
    // amounts alike.
    if (shouldSaveData) {
        SaveLoadManager::SaveChangedDataToServer(SAVE_CHANCE,
                                                 {LocalSaveDataType::TRAIT, LocalSaveDataType::ITEM});
    }
}

void UITraitInfoPanel::OnHelpBtnClick() {
    UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT);
}

void UITraitInfoPanel::Redraw() {
    RefreshUI(/*reset=*/false);
}

// With reset, the selection goes back to trait number 1 of group 1 and the scroll to position 0;
// without it, both are kept. The caller sets selectedTraitId beforehand when it wants another
// trait shown.
void UITraitInfoPanel::RefreshUI(bool reset) {
    if (reset) {
        for (const TraitInfoData& trait : TableManager::TraitInfoTable().Values()) {
            if (trait.GroupId == 1 && trait.TraitNo == 1) {
                selectedTraitId = trait.Id;
                break;
            }
        }
    }
    // An id without a row ends the refresh before any widget is touched, so the previous picture
    // stays.
    const TraitInfoData* row = TableManager::TraitInfoTable().GetValue(selectedTraitId);
    if (!row) {
        return;
    }
    // A layout with more rows than the table has groups leaves the rest hidden.
    for (size_t i = 0; i < TraitSlotList.size(); ++i) {
        const bool hasGroup = i < sortedGroupIdList.size();
        TraitSlotList[i]->GetNode().SetActive(hasGroup);
        if (hasGroup) {
            TraitSlotList[i]->SetUI(sortedGroupIdList[i], selectedTraitId);
        }
    }
    const int level = Traits().GetTraitLevel(selectedTraitId);
    const StatData stat = TraitRules::GetTraitStatValue(selectedTraitId, level);
    TraitSlot->SetUI(selectedTraitId, /*showLevel=*/false, /*invokeEvent=*/false);
    TraitTitleText->SetText(
        Localization::Dev(LEVEL_OF_TEXT, level, row->MaxLevel, CommonUI::GetStatTitleText(row->StatType)));
    TraitDescText->SetText(CommonUI::GetStatValueTextDescriptive(row->StatType, stat.Value));
    CommonUI::SetCostImage(CostImage, GameVariables::AppleOfLifeId);
    // The price is the row's single CostValue, the same at every level, and OnLevelUpBtnClick pays
    // that same value.
    CommonUI::SetCostText(CostText, row->CostValue);
    LevelUpTraitErrorType error{};
    // Only the yes or no is used here. The reason for a refusal is reported by OnLevelUpBtnClick,
    // which gets its own error from LevelUpTrait.
    LevelUpBtn->DoClick(Traits().CanLevelUpTrait(selectedTraitId, error));
    if (reset) {
        ScrollRectRt->SetVerticalNormalizedPosition(0);
    }
}

// Selects and centres the trait that was levelled last. Rows that are switched off are passed
// over, and the first match ends the search. With NO_TRAIT, or an id that no slot holds, the
// selection stays and the scroll goes to position 0.
void UITraitInfoPanel::MoveToLastTraitPanelSlot() {
    const int64_t lastId = User().Flags().GetLastTraitID();
    for (const Ref<UITraitInfoPanelSlot>& row : TraitSlotList) {
        if (!row->GetNode().ActiveSelf()) {
            continue;
        }
        for (const Ref<UITraitSlot>& slot : row->Slots()) {
            if (lastId == NO_TRAIT || slot->TraitId != lastId) {
                continue;
            }
            selectedTraitId = lastId;
            // Moves the selection frame and the details to the trait just chosen, without the
            // reset that would select the first trait again.
            RefreshUI(false);
            ScrollRectRt->CenterOn(RectTransform::Of(slot->GetNode()));
            return;
        }
    }
    ScrollRectRt->SetVerticalNormalizedPosition(0);
}

void UITraitInfoPanel::OnTraitSlotClickEvent(const ClickTraitSlotEventData& data) {
    if (!data.Slot) {
        return;
    }
    selectedTraitId = data.Slot->TraitId;
    RefreshUI(false);
}

// Tries the level-up first and does the follow-up work only on success; a refusal shows a notice
// chosen by the error and changes nothing else here.
void UITraitInfoPanel::OnLevelUpBtnClick() {
    const TraitInfoData* row = TableManager::TraitInfoTable().GetValue(selectedTraitId);
    if (!row) {
        return;
    }
    LevelUpTraitErrorType error{};
    if (!Traits().LevelUpTrait(selectedTraitId, error)) {
        switch (error) {
            case LevelUpTraitErrorType::NOT_ENOUGH_COST:
                CommonUI::ShowLackOfResourceNotice(GameVariables::AppleOfLifeId);
                break;
            case LevelUpTraitErrorType::IS_NOT_MAX_PREV_TRAIT_LEVEL:
                UINoticeManager::ShowDefaultNotice(NOT_OPEN_TEXT);
                break;
            case LevelUpTraitErrorType::MAX_TRAIT_LEVEL:
                UINoticeManager::ShowDefaultNotice(AT_TOP_TEXT);
                break;
            default:
                UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
                break;
        }
        return;
    }
    shouldSaveData = true;
    // Remembered so that the next opening of the panel selects and centres this trait.
    User().Flags().SetLastTraitID(selectedTraitId);
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    User().Items().UseItem(GameVariables::AppleOfLifeId, row->CostValue, LogSourceType::trait);
    // Read after the level-up, so the notice names the new level: 5 after a rise from 4.
    const std::string level = CommonUI::AddColorToString(
        GameVariables::HexColorString_BrightGreen, std::to_string(Traits().GetTraitLevel(selectedTraitId)));
    UINoticeManager::ShowImageNotice(
        ResourceType::ATLAS_PUBLIC, row->ResName,
        Localization::Dev(LEVELLED_UP_TEXT, CommonUI::GetStatTitleText(row->StatType), level));
    CommonUI::FlashOnce(CommonUI::GetCustomColor(CustomColorType::WHITE), TraitSlot->GetNode());
    RefreshUI(false);
}

// Asks before resetting. The question names the apple item, while the price is shown with the
// gem's icon; both rows must exist before the popup can be built. A cost of 0 means there is
// nothing to reset.
void UITraitInfoPanel::OnResetBtnClick() {
    const Decimal cost = Traits().GetResetTraitCost();
    const ItemInfoData* apple = TableManager::ItemInfoTable().GetValue(GameVariables::AppleOfLifeId);
    const ItemInfoData* gem = TableManager::ItemInfoTable().GetValue(GameVariables::BlueGemItemId);
    if (!apple || !gem) {
        return;
    }
    if (cost == 0) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_RESET_TEXT);
        return;
    }
    const Ref<UICostConfirmPopup> popup = UIConfirmPopupManager::CreateCostConfirmPopup(
        Localization::Dev(RESET_QUESTION_TEXT, Localization::Dev(apple->Name)), gem->ResName, cost,
        Callback(this, &UITraitInfoPanel::ResetTrait));
    if (popup) {
        popup->SetBtnLabel(0, RESET_BUTTON_TEXT);
    }
}

// Runs when the popup is confirmed and works out the cost afresh rather than taking the popup's
// figure.
void UITraitInfoPanel::ResetTrait() {
    // Taken before ResetTraitLevel, because the cost belongs to the levels as they stand; UseItem
    // below still needs the amount from before the reset.
    const Decimal cost = Traits().GetResetTraitCost();
    Decimal refunded;
    CommonErrorType error{};
    if (!Traits().ResetTraitLevel(refunded, error)) {
        if (error == CommonErrorType::NOT_ENOUGH_COST) {
            CommonUI::ShowLackOfResourceNotice(GameVariables::BlueGemItemId);
        } else {
            UINoticeManager::ShowDefaultNotice(RESET_REFUSED_TEXT);
        }
        return;
    }
    shouldSaveData = true;
    // With no last trait, the next opening falls back to the first trait and scroll position 0, as
    // the refresh below does now.
    User().Flags().SetLastTraitID(NO_TRAIT);
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    User().Items().UseItem(GameVariables::BlueGemItemId, cost, LogSourceType::trait);
    UINoticeManager::ShowDefaultNotice(RESET_DONE_TEXT);
    RefreshUI(true);
}

namespace TraitScreens {

bool HasTraitInfoPanel() {
    return true;
}

void ShowTraitInfoPanel() {
    PushPanel<UITraitInfoPanel>();
}

}  // namespace TraitScreens

}  // namespace ember
