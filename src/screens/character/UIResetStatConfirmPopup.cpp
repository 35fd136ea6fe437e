/*
 * Lists the saved stat presets between two fixed rows, one for no preset and one that adds a
 * preset, and sells a stat reset for blue gems. SetUI must run first, as it fills the rows that
 * the reset reads. Changes to the presets and clicks on a row end in RefreshUI, which rebuilds the
 * rows from the saved presets and finds the chosen one again by name. The reset button leads
 * through a cost confirmation to BuyReset, which checks the balance, resets, charges, applies the
 * chosen preset and closes the popup.
 */
#include "screens/character/UIResetStatConfirmPopup.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/base/Clock.h"
#include "engine/base/Unicode.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/character/StatPresetRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/common_popups/UICommonInputPopup.h"
#include "screens/hud/PopupStatusBar.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {

namespace {

/// The currencies this popup spends, shown on the status bar while it is on top.
const std::vector<int64_t> STATUS_BAR_ITEMS{GameVariables::BlueGemItemId};

constexpr TextId PRESET_NAME_TEXT{9475};
constexpr TextId REMOVE_PRESET_QUESTION_TEXT{9945};
constexpr TextId ADD_PRESET_TITLE_TEXT{10390};
constexpr TextId ADD_PRESET_DESC_TEXT{10427};
constexpr TextId PRESETS_FULL_TEXT{10403};
constexpr TextId PRESET_NAME_TAKEN_TEXT{10399};
constexpr TextId NOTHING_TO_CHANGE_TEXT{9517};
constexpr TextId RESET_QUESTION_TEXT{9525};
constexpr TextId RESET_BUTTON_TEXT{10828};
constexpr TextId STATS_RESET_TEXT{10233};
// The rows for no preset and for adding one. Keep it in step with RefreshUI, which puts them into
// the same list as the presets.
constexpr int PSEUDO_ROW_COUNT = 2;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// Only the name is given; the other fields keep their defaults. The name is what tells these rows
// from saved presets.
StatPresetData PseudoRow(const char* name) {
    return {.N = name};
}

/// Whether the points now lie as the preset would lay them.
bool IsCurrentSpread(const StatPresetData& preset) {
    const CharacterRules& character = User().Character();
    // One differing stat is enough to make a reset worthwhile.
    return character.GetUserStat(StatType::ADD_STR) == preset.S &&
           character.GetUserStat(StatType::ADD_DEX) == preset.D &&
           character.GetUserStat(StatType::ADD_AGI) == preset.A &&
           character.GetUserStat(StatType::ADD_LUK) == preset.L;
}

}  // namespace

REGISTER_COMPONENT(UIResetStatConfirmPopupSlot);

void UIResetStatConfirmPopupSlot::Bind(Bindings& b) {
    b("BgImage", BgImage);
    b("DontUsePresetText", DontUsePresetText);
    b("PresetTitleText", PresetTitleText);
    b("RemoveBtn", RemoveBtn);
    b("AddPresetText", AddPresetText);
    b("SelectObj", SelectObj);
    b.Handler("OnSlotClick", &UIResetStatConfirmPopupSlot::OnSlotClick);
    b.Handler("OnRemoveBtnClick", &UIResetStatConfirmPopupSlot::OnRemoveBtnClick);
}

void UIResetStatConfirmPopupSlot::SetUI(const StatPresetData& data, OnSlotClickHandler onClick,
                                        OnUpdateSlotHandler onUpdate) {
    // Kept as a copy, because the later click and removal handlers find the preset by its name.
    Data = data;
    onSlotClick = std::move(onClick);
    onUpdateSlot = std::move(onUpdate);

    const bool isFirst = data.N == UIResetStatConfirmPopup::FIRST_ROW_NAME;
    const bool isLast = data.N == UIResetStatConfirmPopup::LAST_ROW_NAME;
    const bool isPreset = !isFirst && !isLast;
    // Each part is switched on or off for every kind of row, so a slot that drew another row
    // before shows nothing left over from it.
    DontUsePresetText->SetActive(isFirst);
    AddPresetText->SetActive(isLast);
    PresetTitleText->GetNode().SetActive(isPreset);
    RemoveBtn->SetActive(isPreset);
    if (isPreset) {
        // A name from a save may be longer than the naming popup takes.
        const std::string name = Utf16Shortened(data.N, UICommonInputPopup::NAME_LENGTH);
        PresetTitleText->SetText(Localization::Dev(PRESET_NAME_TEXT, name));
    }
    CommonUI::SetAlpha(BgImage, isLast ? 0.0f : 1.0f);
}

void UIResetStatConfirmPopupSlot::SetSelected(bool isSelected) {
    SelectObj->SetActive(isSelected);
}

void UIResetStatConfirmPopupSlot::OnSlotClick() {
    // The handler is copied before the call: a click refreshes the list, which can call SetUI on
    // this slot and replace onSlotClick while it is still running. The removal handler below is
    // copied for the same reason.
    if (const OnSlotClickHandler handler = onSlotClick) {
        handler(*this);
    }
}

void UIResetStatConfirmPopupSlot::OnRemoveBtnClick() {
    // Nothing is removed yet; RemovePreset runs from the left button of the question.
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(REMOVE_PRESET_QUESTION_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UIResetStatConfirmPopupSlot::RemovePreset)});
}

void UIResetStatConfirmPopupSlot::RemovePreset() {
    // Removed before the handler is called, since the handler rebuilds the rows from the saved
    // presets.
    User().StatPresets().RemoveStatPresetData(Data.N);
    if (const OnUpdateSlotHandler handler = onUpdateSlot) {
        handler();
    }
}

REGISTER_COMPONENT(UIResetStatConfirmPopup);

void UIResetStatConfirmPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("SlotListView", SlotListView);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("ResetBtn", ResetBtn);
    b.Handler("OnResetBtnClick", &UIResetStatConfirmPopup::OnResetBtnClick);
}

void UIResetStatConfirmPopup::OnCreate() {
    // The list view is given the member itself, so rows are changed in statPresetDataList first
    // and drawn by a Refresh afterwards.
    SlotListView->Init<UIResetStatConfirmPopupSlot>(this, &UIResetStatConfirmPopup::OnUpdateItem,
                                                    &UIResetStatConfirmPopup::statPresetDataList);
}

void UIResetStatConfirmPopup::SetUI() {
    // Row 0 is the one for no preset, so the popup starts with a plain reset chosen.
    curSelectedIndex = 0;
    RefreshUI(true);
}

void UIResetStatConfirmPopup::RefreshUI(bool reset) {
    // A removed preset shifts the rows below it: the mark follows the row chosen, or goes back to none.
    const std::string chosen = curSelectedIndex < static_cast<int>(statPresetDataList.size())
                                   ? statPresetDataList[curSelectedIndex].N
                                   : std::string(FIRST_ROW_NAME);
    // The chosen name above is a copy, so it outlives this clear.
    statPresetDataList.clear();
    statPresetDataList.push_back(PseudoRow(FIRST_ROW_NAME));
    const std::vector<StatPresetData>& presets = User().StatPresets().GetStatPresetDataList();
    statPresetDataList.insert(statPresetDataList.end(), presets.begin(), presets.end());
    statPresetDataList.push_back(PseudoRow(LAST_ROW_NAME));
    // With the rows first, A, B, last and B chosen at index 2, removing A finds B at index 1.
    // Removing B finds nothing, and the choice falls back to index 0.
    const auto found = std::ranges::find(statPresetDataList, chosen, &StatPresetData::N);
    curSelectedIndex =
        found == statPresetDataList.end() ? 0 : static_cast<int>(found - statPresetDataList.begin());
    SlotListView->Refresh(reset);

    CommonUI::SetCostImage(CostImage, GameVariables::BlueGemItemId);
    CommonUI::SetCostText(CostText, User().Character().GetResetStatCost());
}

void UIResetStatConfirmPopup::OnUpdateItem(int index, UIResetStatConfirmPopupSlot& slot) {
    slot.SetUI(statPresetDataList[index], Callback(this, &UIResetStatConfirmPopup::OnSlotClick),
               Callback(this, &UIResetStatConfirmPopup::OnUpdateSlot));
    // SetUI leaves the selection mark alone, so it has to be set for each row drawn.
    slot.SetSelected(index == curSelectedIndex);
}

void UIResetStatConfirmPopup::Redraw() {
    RefreshUI(false);
}

void UIResetStatConfirmPopup::OnUpdateSlot() {
    RefreshUI(false);
}

void UIResetStatConfirmPopup::OnSlotClick(UIResetStatConfirmPopupSlot& slot) {
    // The adding row acts as a button and returns before the index changes, so it never becomes
    // the chosen preset.
    if (slot.Data.N == LAST_ROW_NAME) {
        AskPresetName();
        return;
    }
    const auto found = std::ranges::find(statPresetDataList, slot.Data.N, &StatPresetData::N);
    // A name no longer in the list gives an index equal to the list's size, which RefreshUI turns
    // back into the first row.
    curSelectedIndex = static_cast<int>(found - statPresetDataList.begin());
    RefreshUI(false);
}

void UIResetStatConfirmPopup::AskPresetName() {
    // The fixed rows do not count toward the limit: five rows mean three saved presets.
    const int presetCount = static_cast<int>(statPresetDataList.size()) - PSEUDO_ROW_COUNT;
    if (presetCount >= StatPresetRules::GetMaxStatPresetDataCount()) {
        UINoticeManager::ShowDefaultNotice(PRESETS_FULL_TEXT);
        return;
    }
    // The time, such as 14:05:09, gives each new preset a name of its own to start from.
    const std::string time = Clock::Now().ToString("HH:mm:ss");
    PushPanel<UICommonInputPopup>()->SetUI(
        Localization::Dev(ADD_PRESET_TITLE_TEXT), Localization::Dev(ADD_PRESET_DESC_TEXT),
        Localization::Dev(PRESET_NAME_TEXT, time), Callback(this, &UIResetStatConfirmPopup::AddPreset));
}

void UIResetStatConfirmPopup::AddPreset(UICommonInputPopup& input) {
    const std::string name = input.InputText();
    // The search covers the two fixed rows as well. A preset with one of their names would be
    // drawn as that row, and lookups by name would find the wrong one.
    if (std::ranges::find(statPresetDataList, name, &StatPresetData::N) != statPresetDataList.end()) {
        UINoticeManager::ShowDefaultNotice(PRESET_NAME_TAKEN_TEXT);
        return;
    }
    User().StatPresets().AddStatPresetData(name);
    RefreshUI(false);
}

void UIResetStatConfirmPopup::OnResetBtnClick() {
    const ItemInfoData* gem = TableManager::ItemInfoTable().TryGetValue(GameVariables::BlueGemItemId);
    // The gem's row is needed for the icon in the confirmation. If it is missing, the press ends
    // without a notice, before the lock is checked.
    if (!gem || User().Contents().IsLockedContents(ContentsLockType::CHARACTER_VIEW, /*showNotice=*/true)) {
        return;
    }
    // Tested before the confirmation, so the player is not asked to pay for the spread already in
    // place. The at() throws on an empty list instead of reading past its end.
    if (IsCurrentSpread(statPresetDataList.at(curSelectedIndex))) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_CHANGE_TEXT);
        return;
    }
    const Ref<UICostConfirmPopup> popup = UIConfirmPopupManager::CreateCostConfirmPopup(
        Localization::Dev(RESET_QUESTION_TEXT), gem->ResName, User().Character().GetResetStatCost(),
        Callback(this, &UIResetStatConfirmPopup::BuyReset));
    // The creation may return no popup, and then there is no button to label.
    if (popup) {
        popup->SetBtnLabel(0, RESET_BUTTON_TEXT);
    }
}

void UIResetStatConfirmPopup::BuyReset() {
    UserInfoManager& user = User();
    // Read again here, as the state may have changed while the confirmation was open. The same
    // value serves the check and the charge, even if the reset changes the price.
    const Decimal cost = user.Character().GetResetStatCost();
    if (!user.Items().CheckItemEnough(GameVariables::BlueGemItemId, cost)) {
        CommonUI::ShowLackOfResourceNotice(GameVariables::BlueGemItemId);
        return;
    }
    // Copied, because a refresh during the steps below would clear and rebuild the list it comes
    // from.
    const std::string presetName = statPresetDataList.at(curSelectedIndex).N;
    UINoticeManager::ShowDefaultNotice(STATS_RESET_TEXT);
    // The reset comes before the preset is loaded, as the preset hands out the points that the
    // reset takes back. In the other order the reset would undo the preset.
    user.Character().ResetStat();
    user.Items().UseItem(GameVariables::BlueGemItemId, cost, LogSourceType::stat);
    user.StatPresets().LoadStatPresetData(presetName);
    // Updated after both steps, so the notice reflects the final spread and not the moment with no
    // points placed.
    user.TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    OnBackBtnClick();
}

void UIResetStatConfirmPopup::OnOpen() {
    PopupStatusBar::Show(*this, STATUS_BAR_ITEMS);
}

// Shown again here because OnMinimize hides the bar; opening pairs with closing in the same way.
void UIResetStatConfirmPopup::OnMaximize() {
    PopupStatusBar::Show(*this, STATUS_BAR_ITEMS);
}

void UIResetStatConfirmPopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

void UIResetStatConfirmPopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

}  // namespace ember
