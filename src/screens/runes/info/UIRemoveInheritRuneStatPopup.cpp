/*
 * Shows a rune's own options and, below them, each inheritance it has taken in, with a way to undo
 * one. RefreshUI builds sortedDataList with the own options at position 0 and inheritance n at
 * position n + 1, and OnUpdateSlot turns the position back into an index, where -1 marks the own
 * options. Each row scales its inherited stats and decides whether to offer the undo or to name
 * the levels that must go first. An undo runs from the row through a confirm popup to
 * CancelInheritLevel, which changes the rune, reports the refund, saves and redraws.
 */
#include "screens/runes/info/UIRemoveInheritRuneStatPopup.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/RuneRecords.h"
#include "player/rules/runes/RuneInheritanceRules.h"
#include "player/rules/runes/RuneRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/equipment/UIEquipmentInfoPopupStatSlot.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/RuneRows.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/ports/IconNotices.h"
#include "ui/ports/Wording.h"

namespace ember {
namespace {

constexpr TextId REMOVE_FIRST_TEXT{32143};
constexpr TextId REMOVE_QUESTION_TEXT{9547};
/// Names the action: the shared "None" label would not tell it from Cancel.
constexpr TextId REMOVE_LABEL_TEXT{934129};
constexpr TextId DECLINE_TEXT{10803};
constexpr TextId REFUNDED_TEXT{10020};
constexpr const char* LEVEL_TEXT = "Lv.{0}";
/// The limit break that the first fifteen inheritances wait behind.
constexpr int FIRST_BREAK_LEVEL = 1;
constexpr int ALWAYS = 100;

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(UIRemoveInheritRuneStatPopupSlot);
REGISTER_COMPONENT(UIRemoveInheritRuneStatPopup);

// One row

void UIRemoveInheritRuneStatPopupSlot::Bind(Bindings& b) {
    b("_textLimitBreak", _textLimitBreak);
    b("_textLevel", _textLevel);
    b("DefaultOptionTitleTextObj", DefaultOptionTitleTextObj);
    b("RemoveOptionBtn", RemoveOptionBtn);
    b("StatListView", StatListView);
    b.Handler("OnRemoveBtnClick", &UIRemoveInheritRuneStatPopupSlot::OnRemoveBtnClick);
}

void UIRemoveInheritRuneStatPopupSlot::OnCreate() {
    StatListView->Init<UIEquipmentInfoPopupStatSlot>(this, &UIRemoveInheritRuneStatPopupSlot::OnUpdateStat,
                                                     &UIRemoveInheritRuneStatPopupSlot::OnGetStatCount);
}

void UIRemoveInheritRuneStatPopupSlot::SetUI(int inheritIndex, std::vector<StatData> statList,
                                             SlotHandler newOnClick, int64_t dbKey) {
    InheritIndex = inheritIndex;
    onClick = std::move(newOnClick);
    sortedStatList = std::move(statList);
    const bool isOwn = inheritIndex < 0;
    if (!isOwn) {
        // An inherited set counts at the share of its place: past the fifteenth, that of its band.
        const double share = RuneRules::GetInheritStatRation(inheritIndex + 1);
        // The index counts from zero and the share goes by level, so index 0 takes the share of
        // level 1. The list came by value, so the popup keeps its unscaled figures for the next
        // redraw.
        for (StatData& stat : sortedStatList) {
            stat.Value *= share;
        }
    }
    StatListView->Refresh(true);

    // Rows are reused, so each optional part is set back before one is switched on; without this,
    // a row could keep the button or the notice of the inheritance it showed before.
    DefaultOptionTitleTextObj->SetActive(isOwn);
    RemoveOptionBtn->SetActive(false);
    _textLimitBreak->SetActive(false);
    if (isOwn) {
        _textLevel->SetText("");
        return;
    }
    _textLevel->SetText(Format(LEVEL_TEXT, inheritIndex + 1));
    ShowUndoOrOrder(dbKey);
}

void UIRemoveInheritRuneStatPopupSlot::ShowUndoOrOrder(int64_t dbKey) {
    // Decides between the button and the notice, both hidden by SetUI. Up to the maximum level, or
    // with no bands to consult, each inheritance row gets the button.
    const int level = Player().RuneInheritance().GetInheritLevel(dbKey);
    const auto& bands = SharedData().accessoryInheritUpgradeData;
    if (level <= GameVariables::MaxRuneInheritLevel || bands.empty()) {
        RemoveOptionBtn->SetActive(true);
        return;
    }
    int waitsBehind = FIRST_BREAK_LEVEL;
    if (InheritIndex >= GameVariables::MaxRuneInheritLevel) {
        // Index and level count differently: index 15 is the sixteenth inheritance. With a maximum
        // of 15 and a rune at level 18, the row at index 16 reads band 1, and the latest
        // inheritance, at index 17, reads band 18 - 15 - 1 = 2. The button shows when the row's
        // break is at least that of the latest.
        const int thisBreak = bands.Clamped(InheritIndex - GameVariables::MaxRuneInheritLevel).breakLevel;
        const int latestBreak = bands.Clamped(level - GameVariables::MaxRuneInheritLevel - 1).breakLevel;
        if (thisBreak >= latestBreak) {
            RemoveOptionBtn->SetActive(true);
            return;
        }
        // The notice names the break right after the row's own: a row of break 1 on a rune at
        // break 3 points to break 2.
        waitsBehind = thisBreak + 1;
    }
    std::vector<int> levels;
    for (const vantel::AccessoryInheritUpgradeData& band : bands) {
        if (band.breakLevel == waitsBehind) {
            levels.push_back(band.inheritLevel);
        }
    }
    if (levels.empty()) {
        return;
    }
    // First and last follow table order, so the range depends on the bands being sorted by
    // inheritance level.
    _textLimitBreak->SetText(Localization::Dev(REMOVE_FIRST_TEXT, levels.front(), levels.back()));
    _textLimitBreak->SetActive(true);
}

void UIRemoveInheritRuneStatPopupSlot::OnUpdateStat(int index, UIEquipmentInfoPopupStatSlot& row) {
    row.SetUI(sortedStatList[index].Type, sortedStatList[index].Value);
}

void UIRemoveInheritRuneStatPopupSlot::OnRemoveBtnClick() {
    if (InheritIndex >= 0 && onClick) {
        onClick(*this);
    }
}

// The popup

void UIRemoveInheritRuneStatPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("EmptyObj", EmptyObj);
    b("ScrollList", ScrollList);
}

void UIRemoveInheritRuneStatPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    ScrollList->Init<UIRemoveInheritRuneStatPopupSlot>(this, &UIRemoveInheritRuneStatPopup::OnUpdateSlot,
                                                       &UIRemoveInheritRuneStatPopup::OnGetSlotCount);
}

void UIRemoveInheritRuneStatPopup::SetUI(int64_t dbKey) {
    DBKey = dbKey;
    RefreshUI(true);
}

void UIRemoveInheritRuneStatPopup::RefreshUI(bool reset) {
    const UserRuneInfo* rune = DBKey != 0 ? Player().Runes().GetUserRuneInfo(DBKey) : nullptr;
    if (!rune) {
        return;
    }
    sortedDataList.clear();
    sortedDataList.push_back(Player().Runes().GetRuneStatDataList(DBKey, /*includeMainStat=*/false,
                                                                  /*includeInheritStat=*/false));
    for (const std::vector<int64_t>& step : rune->InheritStatIdList) {
        std::vector<StatData> stats;
        for (const int64_t statId : step) {
            // An id without a table row drops just that stat. The set itself is still added below,
            // even when empty, because a skipped set would shift the later rows to the wrong
            // inheritance.
            if (const RuneStatInfoData* row = TableManager::RuneStatInfoTable().GetValue(statId)) {
                stats.push_back({.Type = row->StatType, .Value = row->StatValue});
            }
        }
        sortedDataList.push_back(std::move(stats));
    }
    EmptyObj->SetActive(sortedDataList.empty());
    ScrollList->Refresh(reset);
}

void UIRemoveInheritRuneStatPopup::OnUpdateSlot(int index, UIRemoveInheritRuneStatPopupSlot& slot) {
    slot.SetUI(index - 1, sortedDataList[index],
               Callback(this, &UIRemoveInheritRuneStatPopup::OnCancelInheritBtnClick), DBKey);
}

void UIRemoveInheritRuneStatPopup::OnCancelInheritBtnClick(UIRemoveInheritRuneStatPopupSlot& slot) {
    // The index is copied because the row may be reused for another inheritance while the question
    // is open.
    const int index = slot.InheritIndex;
    if (index < 0) {
        return;
    }
    // The preview is asked for by rune alone, so the question quotes the same sum for whichever
    // row was pressed; the refund shown afterwards is the one that RemoveInheritStat reports.
    const Decimal refund = Player().RuneInheritance().GetRemoveInheritStatCost(DBKey);
    const std::string cost =
        CommonUI::AddColorToString(GameVariables::HexColorString_BrightGreen, CommonUI::GetCostText(refund));
    const Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(REMOVE_QUESTION_TEXT, cost), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this, index] { CancelInheritLevel(index); })});
    if (popup) {
        popup->SetBtnLabel(0, REMOVE_LABEL_TEXT);
        popup->SetBtnLabel(1, DECLINE_TEXT);
    }
}

void UIRemoveInheritRuneStatPopup::CancelInheritLevel(int index) {
    RuneInheritanceRules& inheritance = Player().RuneInheritance();
    Decimal refund;
    CanRemoveInheritStatErrorType error{};
    // A refusal shows its reason and ends here, with nothing saved or redrawn. After a success
    // both the rune and the items are sent, since the undo touches options and gold together.
    if (!inheritance.RemoveInheritStat(DBKey, index, refund, error)) {
        inheritance.ShowRemoveInheritStatNotice(error);
        return;
    }
    IconNotices::ShowItemNotice(GameVariables::GoldItemId, refund, Localization::Dev(REFUNDED_TEXT));
    Player().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    SaveLoadManager::SaveChangedDataToServer(ALWAYS, {LocalSaveDataType::RUNE, LocalSaveDataType::ITEM});
    RefreshUI(false);
}

}  // namespace ember
