/*
 * Shows what a town building produces, with rate, stock and fill for each currency, and counts
 * down the barrier that protects the town from invasion. Open leads to AsyncInit, which fetches
 * the invade detail, pushes the panel, writes the stocks into the shared building cache and calls
 * SetUI. The list rows read that cache and not the response, so the cache has to be updated before
 * drawing. Redraw repeats the drawing without asking the server or touching the countdown. When
 * the countdown ends it calls AsyncInit again, which may start the next one.
 */
#include "screens/demon_town/UIDemonTownLumberMillPopup.h"

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/demon_town/DemonTownCaches.h"
#include "player/models/invade/Invade.h"
#include "player/rules/contents/ContentRules.h"
#include "screens/demon_town/BuildingRowViews.h"
#include "screens/demon_town/DemonTownNeighbours.h"
#include "screens/demon_town/DemonTownScreens.h"
#include "screens/demon_town/TownRefusals.h"
#include "screens/demon_town/UIDemonTownPanel.h"
#include "screens/items/UIItemSlot.h"
#include "screens/widgets/CountGauge.h"
#include "session/QXVantelManager.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/NameTexts.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopupManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

REGISTER_COMPONENT(ViewDemonTownLumberMillSlot);
REGISTER_COMPONENT(UIDemonTownLumberMillPopup);

namespace {

constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId HELP_TEXT{21075};
constexpr TextId BARRIER_TEXT{21608};
constexpr TextId UNLOCKS_AT_TEXT{21033};
constexpr const char* TITLE_FORMAT = "Lv.{0} {1}";
constexpr TextId PER_MINUTE_TEXT{961030};
constexpr const char* RATE_FORMAT = "{0:0.##}";
constexpr double SECONDS_PER_MINUTE = 60.0;
constexpr const char* PERCENT_FORMAT = "P0";
constexpr double TIMER_SECONDS = 1.0;

// DrawMill asks silently on each draw; the click passes true, so that a player who meets the lock
// is told about it.
bool InvadeOpen(bool showNotice) {
    return UserInfoManager::Instance().Contents().CheckContentsActivate(ContentsLockType::DEMONTOWN_INVADE,
                                                                        showNotice);
}

// An index outside the list, such as -1 or the size itself, reads as 0, so lists of unequal length
// can share one row index.
int ValueAt(const std::vector<int>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<size_t>(index)] : 0;
}

/// The mill cuts a batch every lead time, mostly longer than a minute: the text reads per minute.
std::string PerMinuteText(int amountPerLeadTime, int leadSeconds) {
    // 5 pieces every 120 seconds give 5 * 60 / 120 = 2.5. The constant is a double, which keeps
    // the fraction, and a lead time of zero gives 0 instead of a division by zero.
    const double perMinute = leadSeconds > 0 ? amountPerLeadTime * SECONDS_PER_MINUTE / leadSeconds : 0.0;
    return Localization::Dev(PER_MINUTE_TEXT, Format(RATE_FORMAT, perMinute));
}

}  // namespace

void ViewDemonTownLumberMillSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("_textName", _textName);
    b("_textAcquisitionperMinute", _textAcquisitionperMinute);
    b("_textAmount", _textAmount);
    b("_textPercent", _textPercent);
    b("_goLock", _goLock);
    b("_textCondition", _textCondition);
    b("UIItemSlot", UIItemSlot_);
    b("ImageGauge", ImageGauge_);
}

// Like the setters below, returns the slot itself so that a row can be filled in one chain.
ViewDemonTownLumberMillSlot& ViewDemonTownLumberMillSlot::SetTextName(std::string_view text) {
    _textName->SetText(text);
    return *this;
}

ViewDemonTownLumberMillSlot& ViewDemonTownLumberMillSlot::SetTextAcquisitionperMinute(std::string_view text) {
    _textAcquisitionperMinute->SetText(text);
    return *this;
}

ViewDemonTownLumberMillSlot& ViewDemonTownLumberMillSlot::SetTextAmount(std::string_view text) {
    _textAmount->SetText(text);
    return *this;
}

ViewDemonTownLumberMillSlot& ViewDemonTownLumberMillSlot::SetTextPercent(std::string_view text) {
    _textPercent->SetText(text);
    return *this;
}

ViewDemonTownLumberMillSlot& ViewDemonTownLumberMillSlot::SetTextCondition(std::string_view text) {
    _textCondition->SetText(text);
    return *this;
}

ViewDemonTownLumberMillSlot& ViewDemonTownLumberMillSlot::SetActiveLock(bool active) {
    _goLock->SetActive(active);
    return *this;
}

ViewDemonTownLumberMillSlot& ViewDemonTownLumberMillSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

void UIDemonTownLumberMillPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textName", _textName);
    b("_buttonClose", _buttonClose);
    b("_reuseScrollView", _reuseScrollView);
    b("_buttonBuildingInfo", _buttonBuildingInfo);
    b("_buttonHelp", _buttonHelp);
    b("_UIReddotBuilding", _UIReddotBuilding);
    b("_buttonInvade", _buttonInvade);
    b("_goInvadeLock", _goInvadeLock);
    b("_textBarrierEndTime", _textBarrierEndTime);
    b("_goBarrierEndTime", _goBarrierEndTime);
    b.Handler("Close", &UIDemonTownLumberMillPopup::Close);
    b.Handler("OnClickBuildingInfo", &UIDemonTownLumberMillPopup::OnClickBuildingInfo);
    b.Handler("OnClickHelp", &UIDemonTownLumberMillPopup::OnClickHelp);
    b.Handler("OnClickInvade", &UIDemonTownLumberMillPopup::OnClickInvade);
}

// The list must be wired before the first draw refreshes it, and the type must be set before
// AsyncInit, because Building() looks the building up by it.
void UIDemonTownLumberMillPopup::Open(DemonTownBuildingType demonTownBuildingType) {
    if (!_hasInitOnce) {
        Init();
    }
    _curBuildingType = demonTownBuildingType;
    AsyncInit(true);
}

// The buttons are bound in the layout; what is left to wire once is the list and the town's changes.
void UIDemonTownLumberMillPopup::Init() {
    _hasInitOnce = true;
    _reuseScrollView->Init<ViewDemonTownLumberMillSlot>(this, &UIDemonTownLumberMillPopup::OnUpdateItem,
                                                        &UIDemonTownLumberMillPopup::OnGetItemCount);
}

void UIDemonTownLumberMillPopup::OnClickBuildingInfo() {
    // The callback fetches the stocks again without pushing this popup a second time, then opens
    // the town panel at the mill, so both show the building's new state.
    OpenBuildingInfoPopup(DemonTownBuildingType::LumberMill, Callback(this, [this] {
                              AsyncInit(false);
                              if (Ref<UIDemonTownPanel> town = UIManagedPanel::Get<UIDemonTownPanel>()) {
                                  town->Open(DemonTownBuildingType::LumberMill, false);
                              }
                          }));
}

void UIDemonTownLumberMillPopup::OnClickHelp() {
    UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT);
}

void UIDemonTownLumberMillPopup::OnClickInvade() {
    if (InvadeOpen(true)) {
        OpenInvadeListPopup();
    }
}

// isOpen is true only from Open; the building popup's callback and the end of the countdown pass
// false to refresh in place. The input lock lasts until the coroutine returns, the wait for the
// server included.
Task<> UIDemonTownLumberMillPopup::AsyncInit(bool isOpen) {
    const InputLock lock(true);
    vantel::DemonTownInvadeUserStatusDto res =
        co_await Player::Invade::AsyncGetDemonTownInvadeDetail(QXVantelManager::Instance().CharacterId());
    if (res.IsSuccess()) {
        // The response is moved away here, so the rest of this branch reads it through the member;
        // the refusal branch still has it whole.
        _demonTownInvadeUserStatusDto = std::move(res);
        if (isOpen) {
            // The push comes before SetUI, which draws nothing while the popup's node is inactive.
            PushPanel(*this);
        }
        if (Player::DemonTownBuildingCache* building = Building()) {
            building->UpdateProductionCurrency(_demonTownInvadeUserStatusDto->productionCurrencies);
        }
    } else {
        // The stocks shown stay; a first opening leaves the map in front.
        SayInvadeRefused(res.successCode);
        if (isOpen) {
            LeaveTheTownsFront();
        }
    }
    // Runs after a refusal too, and then draws from the stocks and the barrier kept from the last
    // success.
    SetUI();
}

// The red dot is cleared first, so the town's redraw that follows can already take it into
// account.
void UIDemonTownLumberMillPopup::OnOpen() {
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::DEMONTOWN_LUMBERMILL), false);
    if (Ref<UIDemonTownPanel> town = UIManagedPanel::Get<UIDemonTownPanel>()) {
        town->SetUI();
    }
}

void UIDemonTownLumberMillPopup::OnClose() {
    // Otherwise the loop would go on for a closed popup and ask the server again at its end.
    StopTimer();
}

// Goes further than OnClose by also clearing the town's target. If going back has already stopped
// the timer, the second stop merely replaces an unused source.
void UIDemonTownLumberMillPopup::Close() {
    OnBackBtnClick();
    LeaveTheTownsFront();
    StopTimer();
}

void UIDemonTownLumberMillPopup::LeaveTheTownsFront() {
    if (Ref<UIDemonTownPanel> town = UIManagedPanel::Get<UIDemonTownPanel>()) {
        town->TargetContentType = DemonTownBuildingType::Undefined;
    }
}

// Looked up afresh on each call, with the enum's number as the building id. The result may be
// null, so callers check it before drawing.
Player::DemonTownBuildingCache* UIDemonTownLumberMillPopup::Building() const {
    return Player::DemonTown::GetDemonTownBuildingCacheByBuildingId(static_cast<int>(_curBuildingType));
}

void UIDemonTownLumberMillPopup::SetUI() {
    if (ActiveSelf() && DrawMill(/*reset=*/true)) {
        SetBarrier();
    }
}

void UIDemonTownLumberMillPopup::Redraw() {
    // Leaves the barrier alone, so a running countdown is not restarted by each redraw.
    DrawMill(/*reset=*/false);
}

// The invade lock and the red dot are drawn even without a building, in which case the dot is off.
// The false returned then makes SetUI skip the barrier.
bool UIDemonTownLumberMillPopup::DrawMill(bool reset) {
    _goInvadeLock->SetActive(!InvadeOpen(false));
    const Player::DemonTownBuildingCache* building = Building();
    _UIReddotBuilding->Show(building && Player::DemonTown::CanUpgradeBuilding(*building));
    if (!building) {
        return false;
    }
    _reuseScrollView->Refresh(reset);
    _textName->SetText(Format(TITLE_FORMAT, building->Level(), building->Name()));
    return true;
}

void UIDemonTownLumberMillPopup::SetBarrier() {
    // Hidden first, so a missing response or an ended barrier leaves it hidden; Timer shows it
    // again.
    _goBarrierEndTime->SetActive(false);
    if (!_demonTownInvadeUserStatusDto) {
        return;
    }
    const DateTime barrierEnd =
        GameExtensions::KstOfUtcTextOrNow(_demonTownInvadeUserStatusDto->barrierEndTime);
    // The end must still lie ahead: Timer would finish at once for a past one and call AsyncInit,
    // which comes back here, and the requests would go round without a pause.
    if (ActiveInHierarchy() && _demonTownInvadeUserStatusDto->isInBarrier &&
        TimeManager::ServerTimeKstNow() < barrierEnd) {
        // Stops the earlier countdown, so that two loops do not write the same text. It has to
        // precede Token(), since it replaces the source.
        StopTimer();
        Timer(barrierEnd, _timerCts.Token());
    }
}

// A cancelled source stays cancelled, so a new one is put in its place for the next countdown.
void UIDemonTownLumberMillPopup::StopTimer() {
    _timerCts.Cancel();
    _timerCts = CancellationSource();
}

Task<> UIDemonTownLumberMillPopup::Timer(DateTime barrierEnd, CancellationToken token) {
    _goBarrierEndTime->SetActive(true);
    while (true) {
        // Worked out from the end time on each pass instead of counted down, so late wake-ups do
        // not add up. Exactly zero is still shown; the loop ends below it.
        const TimeSpan left = GameExtensions::GetLeftTimeSpan(barrierEnd);
        if (left.TotalSeconds() < 0) {
            break;
        }
        _textBarrierEndTime->SetText(Localization::Dev(BARRIER_TEXT, CommonUI::TimeToStringHHMMSS(left)));
        co_await DelayRealtime(TIMER_SECONDS, token);
    }
    _goBarrierEndTime->SetActive(false);
    // The barrier has run out, so the server is asked for the new state, without pushing the panel
    // again.
    AsyncInit(false);
}

// One row for each currency id listed at the building's current level, and no rows without a
// building.
int UIDemonTownLumberMillPopup::OnGetItemCount() const {
    const Player::DemonTownBuildingCache* building = Building();
    return building
               ? static_cast<int>(building->CurDemonTownBuildingUpgradeCache().OutputCurrencyIds().size())
               : 0;
}

void UIDemonTownLumberMillPopup::OnUpdateItem(int index, ViewDemonTownLumberMillSlot& view) {
    const Player::DemonTownBuildingCache* building = Building();
    if (!building) {
        return;
    }
    // The row index is also the position in the level's parallel lists of ids, amounts, limits and
    // lead times.
    const int currencyId = ValueAt(building->CurDemonTownBuildingUpgradeCache().OutputCurrencyIds(), index);
    if (TableManager::ItemInfoTable().TryGetValue(currencyId)) {
        view.SetTextName(CommonUI::GetItemName(static_cast<int64_t>(currencyId)));
    }
    view.ItemSlot().SetUI(currencyId, Decimal(0), OpenSlotItemInfo);
    // SetProduced dereferences this same lookup unchecked, so it may be called only after this
    // test.
    if (building->GetProductionCurrencyCacheByCurrencyKey(currencyId)) {
        SetProduced(view, currencyId);
    } else {
        SetNotProduced(view, index);
    }
}

void UIDemonTownLumberMillPopup::SetProduced(ViewDemonTownLumberMillSlot& view, int currencyId) const {
    const Player::ProductionCurrencyChache& production =
        *Building()->GetProductionCurrencyCacheByCurrencyKey(currencyId);
    const int limit = production.LimitAmount();
    // The cast avoids integer division: 250 of 1000 gives 0.25 for both the percentage and the
    // gauge. A limit of zero gives 0.
    const double ratio = limit > 0 ? static_cast<double>(production.Amount()) / limit : 0.0;
    view.SetTextAcquisitionperMinute(PerMinuteText(production.ProductionPerLeadTime(), production.LeadTime()))
        .SetTextAmount(CountGauge::Pair(production.Amount(), limit))
        .SetTextPercent(ToString(ratio, PERCENT_FORMAT))
        .SetActiveLock(false);
    view.ImageGauge().SetFillAmount(static_cast<float>(ratio));
}

void UIDemonTownLumberMillPopup::SetNotProduced(ViewDemonTownLumberMillSlot& view, int index) const {
    const Player::DemonTownBuildingCache& building = *Building();
    int unlockLevel = 0;
    // Takes the first row with an amount above zero for this currency: amounts of 0, 0 and 5 at
    // levels 1, 2 and 3 give 3. This is the lowest such level as long as the rows come in level
    // order.
    for (const auto& row : Player::DemonTown::GetDemonTownBuildingUpgradeCacheByBuildingId(building.Id())) {
        if (ValueAt(row->OutputCurrencyAmounts(), index) > 0) {
            unlockLevel = row->Level();
            break;
        }
    }
    const Player::DemonTownBuildingUpgradeCache& current = building.CurDemonTownBuildingUpgradeCache();
    // Rate and limit come from the current level's table row, as there is no production entry to
    // read; an amount of 0 gives a rate of 0.
    view.SetTextAcquisitionperMinute(PerMinuteText(ValueAt(current.OutputCurrencyAmounts(), index),
                                                   ValueAt(current.LeadTimeSeconds(), index)))
        .SetTextAmount(CountGauge::Pair(0, ValueAt(current.MaxCurrencyAmounts(), index)))
        .SetTextPercent(ToString(0.0, PERCENT_FORMAT))
        .SetActiveLock(true)
        .SetTextCondition(Localization::Dev(UNLOCKS_AT_TEXT, building.Name(), unlockLevel));
    // Emptied explicitly, or a slot drawn earlier for a produced currency would keep that fill.
    view.ImageGauge().SetFillAmount(0);
}

void OpenLumberMillPopup() {
    // Does nothing when there is no popup instance to open.
    if (Ref<UIDemonTownLumberMillPopup> popup = UIManagedPanel::Get<UIDemonTownLumberMillPopup>()) {
        popup->Open(DemonTownBuildingType::LumberMill);
    }
}

}  // namespace ember
