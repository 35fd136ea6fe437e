/*
 * Shows one type of special equipment at a time and keeps tabs, gauges and piece list in step with
 * the player's holdings. curType is the shared state: a tab click sets it through
 * AfterTabBtnClick, and RefreshUI then rebuilds everything that depends on it. The two scroll
 * lists hold no data themselves; they call back into the panel, which answers from
 * sortedEquipmentIdList and sortedSpecialEquipmentTypeList, so those vectors have to be filled
 * before a list is refreshed. Opening the panel can also change player data, because a type
 * without pieces is given one.
 */
#include "screens/special_equipment/UISpecialEquipmentPanel.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/base/Enum.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/rules/special_equipment/SpecialEquipmentRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "screens/special_equipment/UISpecialEquipmentInfoPopup.h"
#include "screens/special_equipment/UISpecialEquipmentSlot.h"
#include "screens/top_bar/UITopBar.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {
namespace {

constexpr TextId COUNT_TEXT{9566};
constexpr TextId LOCKED_ENCHANT_TEXT{10479};
constexpr TextId ACQUIRE_STAT_TEXT{9595};
constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId HELP_TEXT{22024};
constexpr double PERCENT = 100;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

const std::vector<const SpecialEquipmentInfoData*>* RowsOf(SpecialEquipmentType type) {
    return TableManager::CachedSpecialEquipmentInfoTable().GetValue(type);
}

int RowCount(SpecialEquipmentType type) {
    const auto* rows = RowsOf(type);
    return rows ? static_cast<int>(rows->size()) : 0;
}

// Finds the piece that starts a type's chain by its Order value, not by its place in the table.
// Gives null when the type has no rows or none with Order 1, so callers check before reading Id.
const SpecialEquipmentInfoData* FirstOf(SpecialEquipmentType type) {
    const auto* rows = RowsOf(type);
    if (!rows) {
        return nullptr;
    }
    const auto first = std::ranges::find_if(*rows, [](const auto* row) { return row->Order == 1; });
    return first == rows->end() ? nullptr : *first;
}

// Guards casts from a tab index to the enum. It compares with the number of enum values, so it
// relies on them being numbered from 0 without gaps: with 8 values, 7 passes and 8 does not.
bool IsSeries(int value) {
    return value >= 0 && value < static_cast<int>(EnumValues<SpecialEquipmentType>().size());
}

}  // namespace

REGISTER_COMPONENT(UISpecialEquipmentPanel);

void UISpecialEquipmentPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("CountGauge", CountGauge);
    b("CountGaugeText", CountGaugeText);
    b("CountStatText", CountStatText);
    b("EnchantCountGauge", EnchantCountGauge);
    b("EnchantCountText", EnchantCountText);
    b("SlotListView", SlotListView);
    b("FixedTabBtnObj", FixedTabBtnObj);
    b("TabBtnList", TabBtnList);
    b("TabBtnListView", TabBtnListView);
    b("HelpBtn", HelpBtn);
    // OnTabBtnClick is overloaded, so the cast picks the version that takes the index; without it
    // the member pointer would be ambiguous.
    b.Handler("OnTabBtnClick",
              static_cast<void (UISpecialEquipmentPanel::*)(int)>(&UISpecialEquipmentPanel::OnTabBtnClick));
    b.Handler("OnStatInfoBtnClick", &UISpecialEquipmentPanel::OnStatInfoBtnClick);
    b.Handler("OnHelpBtnClick", &UISpecialEquipmentPanel::OnHelpBtnClick);
}

void UISpecialEquipmentPanel::OnCreate() {
    UIManagedPanel::OnCreate();
    InitUserSpecialEquipment();
    SlotListView->Init<UISpecialEquipmentSlot>(this, &UISpecialEquipmentPanel::OnUpdateItem,
                                               &UISpecialEquipmentPanel::OnGetItemCount);
    TabBtnListView->Init<UISpecialEquipmentPanelTabBtn>(this, &UISpecialEquipmentPanel::OnUpdateTabBtn,
                                                        &UISpecialEquipmentPanel::OnGetTabBtnCount);
}

// Gives the player the first piece of each default type if it is not held yet. The check on the
// held piece makes repeated calls harmless, and a type without a first row is skipped.
void UISpecialEquipmentPanel::InitUserSpecialEquipment() {
    SpecialEquipmentRules& rules = User().SpecialEquipment();
    for (const SpecialEquipmentType type : defaultTypeList) {
        const SpecialEquipmentInfoData* first = FirstOf(type);
        if (first && !rules.HasSpecialEquipment(first->Id)) {
            CanAddSpecialEquipmentErrorType error{};
            rules.AddNewSpecialEquipment(type, error);
        }
    }
    // Runs once after the loop, so the battle power takes in all the pieces just added, and
    // without a notice to the player.
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/false);
}

// Starts on the CLOAK_1 tab whatever was selected before. The tab has to be chosen first, since
// RefreshUI works from curType.
void UISpecialEquipmentPanel::SetUI() {
    AfterTabBtnClick(static_cast<int>(SpecialEquipmentType::CLOAK_1));
    TabBtnListView->Refresh(true);
    RefreshUI(true);
}

void UISpecialEquipmentPanel::OnHelpBtnClick() {
    UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT);
}

// Selects a type without redrawing its pieces; callers follow up with RefreshUI. The index is both
// the position in TabBtnList and the enum's number, so the two orders must match.
void UISpecialEquipmentPanel::AfterTabBtnClick(int index) {
    curType = static_cast<SpecialEquipmentType>(index);
    for (size_t i = 0; i < TabBtnList.size(); ++i) {
        TabBtnList[i]->DoClick(static_cast<int>(i) == index);
    }
    // The scrolling tabs compare themselves with curType in OnUpdateTabBtn, so this refresh must
    // come after curType is set.
    TabBtnListView->Refresh(false);
}

bool UISpecialEquipmentPanel::IsOpenedSpecialEquipment(SpecialEquipmentType type) const {
    if (std::ranges::find(defaultTypeList, type) != defaultTypeList.end()) {
        return true;
    }
    // Types open in enum order, so the one numbered just below decides: type 4 opens when type 3
    // is complete. The range check keeps type 0 from casting -1 to the enum.
    const int before = static_cast<int>(type) - 1;
    return before >= 0 &&
           User().SpecialEquipment().IsCompletedSpecialEquipment(static_cast<SpecialEquipmentType>(before));
}

bool UISpecialEquipmentPanel::CanShowTabListView() const {
    return User().SpecialEquipment().IsCompletedSpecialEquipment(SpecialEquipmentType::WAND_2);
}

// Works out which tabs the player may see, for both the fixed buttons and the scrolling list.
// RefreshUI calls it each time, so completing a type shows up on the next redraw.
void UISpecialEquipmentPanel::ActivateTabBtns() {
    const SpecialEquipmentRules& rules = User().SpecialEquipment();
    for (size_t i = 1; i < TabBtnList.size(); ++i) {
        const int series = static_cast<int>(i);
        Node& tab = TabBtnList[i]->GetNode();
        // A button beyond the last enum value has no type behind it and is hidden.
        if (!IsSeries(series)) {
            tab.SetActive(false);
            continue;
        }
        // Default types need no completed predecessor, so their buttons keep the active state they
        // already have.
        if (std::ranges::find(defaultTypeList, static_cast<SpecialEquipmentType>(series)) !=
            defaultTypeList.end()) {
            continue;
        }
        // A fixed tab asks for the whole run of types below it: the button at index 3 shows only
        // when 0, 1 and 2 are all complete.
        bool allBeforeComplete = true;
        for (int before = 0; before < series; ++before) {
            allBeforeComplete = allBeforeComplete &&
                                rules.IsCompletedSpecialEquipment(static_cast<SpecialEquipmentType>(before));
        }
        tab.SetActive(allBeforeComplete);
    }
    // The fixed buttons and the scrolling list replace each other, so exactly one of them is
    // switched on here.
    const bool showsList = CanShowTabListView();
    TabBtnListView->GetNode().SetActive(showsList);
    FixedTabBtnObj->SetActive(!showsList);

    // Rebuilt before the refresh below, because the list takes its count and its types from this
    // vector.
    sortedSpecialEquipmentTypeList.clear();
    for (const SpecialEquipmentType type : EnumValues<SpecialEquipmentType>()) {
        if (IsOpenedSpecialEquipment(type)) {
            sortedSpecialEquipmentTypeList.push_back(type);
        }
    }
    TabBtnListView->Refresh(false);
}

// Redraws the current type from player data. Pass true to reset the piece list, as on a tab
// change, and false to redraw in place. A type without table rows leaves the panel as it was.
void UISpecialEquipmentPanel::RefreshUI(bool reset) {
    const auto* rows = RowsOf(curType);
    if (!rows) {
        return;
    }
    ActivateTabBtns();
    SpecialEquipmentRules& rules = User().SpecialEquipment();
    // A type with nothing held gets a piece on first view. This happens before the gauges and
    // slots are drawn, so they already count it, and battle power is updated to match.
    if (rules.GetAcquiredSpecialEquipmentCount(curType) == 0) {
        CanAddSpecialEquipmentErrorType error{};
        rules.AddNewSpecialEquipment(curType, error);
        User().TotalStats().UpdateUserBattlePower(/*showNotice=*/false);
    }
    sortedEquipmentIdList.clear();
    for (const SpecialEquipmentInfoData* row : *rows) {
        sortedEquipmentIdList.push_back(row->Id);
    }
    // Slots follow ascending id, which need not be the order of the table rows.
    std::ranges::sort(sortedEquipmentIdList);
    ShowGauges();
    SlotListView->Refresh(reset);
}

void UISpecialEquipmentPanel::ShowGauges() {
    const SpecialEquipmentRules& rules = User().SpecialEquipment();
    const int held = rules.GetAcquiredSpecialEquipmentCount(curType);
    const int total = SpecialEquipmentRules::GetTotalSpecialEquipmentCount(curType);
    // The check on total avoids a division by zero; 3 held of 12 fills the gauge to 0.25.
    CountGauge->SetFillAmount(total > 0 ? static_cast<float>(held) / static_cast<float>(total) : 0.f);
    CountGaugeText->SetText(Localization::Dev(COUNT_TEXT, held, total));

    const int enchants = rules.GetSpecialEquipmentTotalEnchantCount(curType);
    // The ceiling is every piece of the type at its highest enchant level: 5 rows with a limit of
    // 6 would give 30.
    const int maxEnchants = RowCount(curType) * GameVariables::MaxSpecialEquipmentEnchantLevel;
    EnchantCountGauge->SetFillAmount(maxEnchants > 0 ? static_cast<float>(enchants) / maxEnchants : 0.f);
    const SpecialEquipmentInfoData* first = FirstOf(curType);
    // The first piece's id stands for the whole type when asking whether enchanting is unlocked.
    if (first && rules.IsSpeicalEquipmentEnchantConditionActivated(first->Id)) {
        EnchantCountText->SetText(Localization::Dev(COUNT_TEXT, enchants, maxEnchants));
    } else {
        // While locked, the text shows the required count as a percentage of the ceiling instead
        // of the progress: a need of 15 out of 30 gives 50. Without a first piece the general
        // constant is used.
        const auto needed = static_cast<float>(
            first ? SpecialEquipmentRules::GetSpecialEquipmentEnchantConditionCount(first->Id)
                  : SpecialEquipmentRules::ENCHANT_CONDITION_COUNT);
        const float share =
            maxEnchants > 0 ? needed / static_cast<float>(maxEnchants) * static_cast<float>(PERCENT) : 0.f;
        EnchantCountText->SetText(Localization::Dev(LOCKED_ENCHANT_TEXT, share));
    }
    const StatData stat = rules.GetSpecialEquipmentAcquireStat(curType);
    CountStatText->SetText(
        Localization::Dev(ACQUIRE_STAT_TEXT, CommonUI::GetStatValueText(stat.Type, stat.Value)));
}

void UISpecialEquipmentPanel::OnTabBtnClick(int index) {
    AfterTabBtnClick(index);
    RefreshUI(true);
}

// Clicks from the scrolling list arrive as a tab object; turning its type into an index sends them
// down the same path as the fixed buttons.
void UISpecialEquipmentPanel::OnTabBtnClick(UISpecialEquipmentPanelTabBtn& tab) {
    OnTabBtnClick(static_cast<int>(tab.TabType()));
}

void UISpecialEquipmentPanel::OnSlotClick(UISpecialEquipmentSlot& slot) {
    if (const Ref<UISpecialEquipmentInfoPopup> popup = PushPanel<UISpecialEquipmentInfoPopup>()) {
        popup->SetUI(slot.Id());
    }
}

void UISpecialEquipmentPanel::OnStatInfoBtnClick() {
    if (const Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>()) {
        popup->SetSpecialEquipmentStatInfo();
    }
}

// The index comes from the list and is valid as long as the vector has not changed since
// OnGetItemCount was last asked.
void UISpecialEquipmentPanel::OnUpdateItem(int index, UISpecialEquipmentSlot& slot) {
    slot.SetUI(sortedEquipmentIdList[index], Callback(this, &UISpecialEquipmentPanel::OnSlotClick));
}

int UISpecialEquipmentPanel::OnGetItemCount() const {
    return static_cast<int>(sortedEquipmentIdList.size());
}

void UISpecialEquipmentPanel::OnUpdateTabBtn(int index, UISpecialEquipmentPanelTabBtn& tab) {
    const SpecialEquipmentType type = sortedSpecialEquipmentTypeList[index];
    tab.SetUI(type,
              Callback(this, static_cast<void (UISpecialEquipmentPanel::*)(UISpecialEquipmentPanelTabBtn&)>(
                                 &UISpecialEquipmentPanel::OnTabBtnClick)));
    // Selection is set again on each update, so the highlight follows curType whichever tab object
    // shows the type.
    tab.Tab()->DoClick(type == curType);
}

int UISpecialEquipmentPanel::OnGetTabBtnCount() const {
    return static_cast<int>(sortedSpecialEquipmentTypeList.size());
}

// Opening reuses OnMaximize to show the top bar, as closing reuses OnMinimize to hide it. The red
// dot is cleared only here, not when the panel is maximized again.
void UISpecialEquipmentPanel::OnOpen() {
    OnMaximize();
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::SPECIAL_EQUIPMENT), false);
}

void UISpecialEquipmentPanel::OnMaximize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::SPECIAL_EQUIPMENT_PANEL);
    }
}

void UISpecialEquipmentPanel::OnMinimize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

void UISpecialEquipmentPanel::OnClose() {
    OnMinimize();
}

}  // namespace ember
