/*
 * Shows the ordeal buff levels and buys them singly or in bulk. SetUI rebuilds everything from the
 * rules: the rows, both buttons, both prices and the ids that a bulk purchase would take. Those
 * ids wait in _nextBuffids until the bulk button is tapped, and an empty list means that nothing
 * is on offer. Both ways of buying end in AfterPurchase, which calls SetUI again, so the popup
 * shows the new state. Levels are taken to have consecutive ids, the next one being the current id
 * plus 1.
 */
#include "screens/dungeons/UIOrdealDungeonBuffInfoPopup.h"

#include <algorithm>
#include <functional>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/ordeal_dungeon/OrdealDungeonRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/hud/PopupStatusBar.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/DungeonRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/Icons.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr TextId CLEAR_COUNT_TEXT{10788};
constexpr TextId BOUGHT_TEXT{10776};

/// The powder that the status bar counts while the popup is on top.
const std::vector<int64_t> STATUS_BAR_ITEMS{GameVariables::MagicPowderId};

OrdealDungeonRules& Ordeal() {
    return UserInfoManager::Instance().OrdealDungeon();
}

const OrdealDungeonBuffInfoData* BuffOf(int64_t id) {
    return TableManager::OrdealDungeonBuffInfoTable().TryGetValue(id);
}

}  // namespace

REGISTER_COMPONENT(UIOrdealDungeonBuffInfoPopupSlot);
REGISTER_COMPONENT(UIOrdealDungeonBuffInfoPopup);

void UIOrdealDungeonBuffInfoPopupSlot::Bind(Bindings& b) {
    b("ActivateLevelText", ActivateLevelText);
    b("StatDescText", StatDescText);
    b("LockObj", LockObj);
    b("FxObj", FxObj);
}

void UIOrdealDungeonBuffInfoPopupSlot::SetUI(int64_t id) {
    const OrdealDungeonBuffInfoData* buff = BuffOf(id);
    if (!buff) {
        return;
    }
    const int64_t next = Ordeal().GetOrdealDungeonBuffId() + 1;
    ActivateLevelText->SetText(std::to_string(buff->ActivateCondition));
    StatDescText->SetText(CommonUI::GetStatValueText(buff->StatType, buff->StatValue));
    // The next level still counts as locked and differs from later ones by the effect. With level
    // 5 bought, 5 has neither, 6 has the lock and the effect, and 7 has just the lock.
    LockObj->SetActive(id >= next);
    FxObj->SetActive(id == next);
}

void UIOrdealDungeonBuffInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("AccClearCountText", AccClearCountText);
    b("SlotListView", SlotListView);
    b("AcquireBuffBtn", AcquireBuffBtn);
    b("CostObj", CostObj);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("_uiButtonMultipleAcquireBuff", _uiButtonMultipleAcquireBuff);
    b("_objMultipleAcquireCost", _objMultipleAcquireCost);
    b("_imageMultipleAcquireCost", _imageMultipleAcquireCost);
    b("_textMultipleAcquireCost", _textMultipleAcquireCost);
    b.Handler("OnAddBuffClick", &UIOrdealDungeonBuffInfoPopup::OnAddBuffClick);
    b.Handler("OnClickMultipleAcquireBuff", &UIOrdealDungeonBuffInfoPopup::OnClickMultipleAcquireBuff);
}

void UIOrdealDungeonBuffInfoPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    SlotListView->Init<UIOrdealDungeonBuffInfoPopupSlot>(this, &UIOrdealDungeonBuffInfoPopup::OnUpdateItem,
                                                         &UIOrdealDungeonBuffInfoPopup::sortedIdList);
}

void UIOrdealDungeonBuffInfoPopup::Redraw() {
    SetUI(/*reset=*/false);
}

void UIOrdealDungeonBuffInfoPopup::SetUI(bool reset) {
    // Cleared first because the method can return early; an offer from before must not survive
    // into a state where it no longer holds.
    _nextBuffids.clear();
    const std::string clears = std::to_string(Ordeal().GetOrdealDungeonAccClearCount());
    AccClearCountText->SetText(Localization::Dev(
        CLEAR_COUNT_TEXT, CommonUI::AddColorToString(GameVariables::HexColorString_BrightGreen, clears)));

    sortedIdList.clear();
    const int64_t current = Ordeal().GetOrdealDungeonBuffId();
    int unbought = 0;
    for (const auto& [id, buff] : TableManager::OrdealDungeonBuffInfoTable()) {
        // Bought levels are all listed, while the others stop at the limit. They are taken in
        // table order, so the nearest levels are kept when the table runs by rising id.
        if (id <= current) {
            sortedIdList.push_back(id);
        } else if (unbought < MAX_UNBOUGHT_ROWS) {
            sortedIdList.push_back(id);
            ++unbought;
        }
    }
    // Highest level first: unbought levels stand at the top and the next one to buy is the last of
    // them, directly above the bought ones.
    std::ranges::sort(sortedIdList, std::greater{});
    if (reset) {
        SlotListView->Refresh(true);
        const auto rows = static_cast<float>(sortedIdList.size());
        if (rows > 0) {
            // Comes to (unbought - 1) / rows, the place of the next level. With 10 bought and 50
            // unbought rows it is 1 - 11 / 60 = 49 / 60, and index 49 in the falling order is
            // level 11.
            SlotListView->MoveTo(1 - (rows - static_cast<float>(unbought) + 1) / rows);
        }
    } else {
        SlotListView->Refresh(false);
    }

    CanAddOrdealDungeonBuffErrorType error{};
    // Both buttons follow the answer for the next level alone, as a bulk purchase has to begin
    // with it. The error is not needed here; the tap handlers ask again and show it.
    const bool canBuy = Ordeal().CanAddOrdealDungeonBuff(current + 1, error);
    AcquireBuffBtn->DoClick(canBuy);
    _uiButtonMultipleAcquireBuff->DoClick(canBuy);

    // With every level bought there is nothing to pay for: a price left standing would name a bought one.
    const OrdealDungeonBuffInfoData* next = BuffOf(current + 1);
    const bool hasPrice = next && TableManager::ItemInfoTable().TryGetValue(next->CostId);
    CostObj->SetActive(hasPrice);
    _objMultipleAcquireCost->SetActive(hasPrice);
    if (!hasPrice) {
        return;
    }
    CommonUI::SetCostImage(CostImage, next->CostId);
    CommonUI::SetCostImage(_imageMultipleAcquireCost, next->CostId);
    CommonUI::SetCostText(CostText, Decimal(next->CostValue));
    // The bulk price starts as the price of one level and is replaced below only if a bulk
    // purchase is possible.
    CommonUI::SetCostText(_textMultipleAcquireCost, Decimal(next->CostValue));

    std::vector<int64_t> ids;
    Decimal total;
    // The ids and the total are used only on success, so the ids kept for the tap and the price
    // shown come from the same answer.
    if (Ordeal().CanAddOrdealDungeonBuffAll(current, ids, total)) {
        _nextBuffids = std::move(ids);
        CommonUI::SetCostText(_textMultipleAcquireCost, total);
    }
}

void UIOrdealDungeonBuffInfoPopup::OnUpdateItem(int index, UIOrdealDungeonBuffInfoPopupSlot& slot) {
    slot.SetUI(sortedIdList.at(static_cast<size_t>(index)));
}

void UIOrdealDungeonBuffInfoPopup::OnAddBuffClick() {
    int64_t tried = 0;
    CanAddOrdealDungeonBuffErrorType error{};
    // The rules choose the level themselves and report it in tried, so the notice speaks of the
    // level that was refused.
    if (!Ordeal().AddNextOrdealDungeonBuff(tried, error)) {
        Ordeal().ShowAddOrdealDungeonBuffErrorNotice(tried, error);
        return;
    }
    AfterPurchase();
}

void UIOrdealDungeonBuffInfoPopup::OnClickMultipleAcquireBuff() {
    if (_nextBuffids.empty()) {
        // Nothing is offered, as with every level bought: say why, as the single buy does.
        const int64_t next = Ordeal().GetOrdealDungeonBuffId() + 1;
        CanAddOrdealDungeonBuffErrorType error{};
        if (!Ordeal().CanAddOrdealDungeonBuff(next, error)) {
            Ordeal().ShowAddOrdealDungeonBuffErrorNotice(next, error);
        }
        return;
    }
    bool boughtAny = false;
    // Loops over a copy, because SetUI clears and refills _nextBuffids and a Redraw during a
    // purchase would otherwise invalidate the iteration.
    for (const int64_t id : std::vector<int64_t>(_nextBuffids)) {
        CanAddOrdealDungeonBuffErrorType error{};
        if (!Ordeal().AddOrdealDungeonBuff(id, error)) {
            Ordeal().ShowAddOrdealDungeonBuffErrorNotice(id, error);
            // The first refusal ends the run, but levels bought before it stay bought. If 6, 7 and
            // 8 are offered and 7 is refused, 6 is kept and 8 is not tried.
            break;
        }
        boughtAny = true;
    }
    // Runs once for the whole batch, so the popup's refresh, the battle power update and the
    // notice are not repeated for each level.
    if (boughtAny) {
        AfterPurchase();
    }
}

void UIOrdealDungeonBuffInfoPopup::AfterPurchase() {
    // Without a reset, so the list keeps its place while the prices and the offered ids move on to
    // the next level.
    SetUI(false);
    UserInfoManager::Instance().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    UINoticeManager::ShowDefaultNotice(BOUGHT_TEXT);
}

void UIOrdealDungeonBuffInfoPopup::OnOpen() {
    PopupStatusBar::Show(*this, STATUS_BAR_ITEMS);
}

// Shown again here because OnMinimize hides the bar while another panel is in front.
void UIOrdealDungeonBuffInfoPopup::OnMaximize() {
    PopupStatusBar::Show(*this, STATUS_BAR_ITEMS);
}

void UIOrdealDungeonBuffInfoPopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

void UIOrdealDungeonBuffInfoPopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

}  // namespace ember
