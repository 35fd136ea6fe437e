/*
 * Shows the player's souls in a sorted list and passes the tapped one to the expedition sheet.
 * Open stores the request, and the panel is pushed only after the server has answered. RefreshUI
 * then fills _soulCaches, from which the list draws its rows by index, and restarts the cool-down
 * timer. A change in the labyrinth model or a wait that has run out leads back through
 * AsyncRefreshUI, so list and timer are renewed together. When the sheet reports the send,
 * AfterPick tells the opener and closes the picker.
 */
#include "screens/labyrinth/UIExpeditionSoulInventoryPopup.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "player/models/soul/SoulCache.h"
#include "screens/labyrinth/ExpeditionSoulSlots.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/GradeColors.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/tasks/CtsHelper.h"

namespace ember {
namespace {

constexpr TextId WAITING_TIME_TEXT{22150};
constexpr double TICK_SECONDS = 1;
/// A soul's entry names the expedition it is on, or a negative id.
constexpr int FIRST_EXPEDITION_ID = 0;
constexpr int ALL_SOULS = -1;

using Entry = std::shared_ptr<Player::LabyrinthExpeditionCache>;

/// Highest grade first, then the higher id.
bool ComesFirst(const Entry& left, const Entry& right) {
    const int leftGrade = left->GetSoulCache().Grade();
    const int rightGrade = right->GetSoulCache().Grade();
    if (leftGrade != rightGrade) {
        return leftGrade > rightGrade;
    }
    // Equal souls compare false both ways, as the sort requires. Grade 5 with id 10, grade 5 with
    // id 12 and grade 6 with id 3 come out as ids 3, 12, 10.
    return left->SoulId() > right->SoulId();
}

// A maximum of zero gives an empty gauge instead of a division by zero. The casts come before the
// division to keep the fraction: 1800 of 7200 gives 0.25.
float StaminaRatio(const Player::LabyrinthExpeditionCache& soul) {
    return soul.MaxStamina() > 0 ? static_cast<float>(soul.Stamina()) / static_cast<float>(soul.MaxStamina())
                                 : 0.0F;
}

}  // namespace

REGISTER_COMPONENT(UIExpeditionSoulInventoryPopup);

void UIExpeditionSoulInventoryPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textEmpty", _textEmpty);
    b("_soulListView", _soulListView);
    b("_buttonClose", _buttonClose);
    b("_goWaitingTime", _goWaitingTime);
    b("_textWaitingTime", _textWaitingTime);
}

void UIExpeditionSoulInventoryPopup::Open(std::shared_ptr<Player::LabyrinthGateCache> gateCache,
                                          SoulEquipType soulEquipType, int gateIndex,
                                          std::shared_ptr<Player::LabyrinthExpeditionCache> expeditionCache,
                                          Callback callback) {
    _gateCache = std::move(gateCache);
    _soulEquipType = soulEquipType;
    _gateIndex = gateIndex;
    _expeditionCache = std::move(expeditionCache);
    _callback = std::move(callback);
    Init();
    (void)AsyncRefreshUI(true);
}

void UIExpeditionSoulInventoryPopup::OnClose() {
    StopTimer();
    _soulListView->Refresh(true);
}

void UIExpeditionSoulInventoryPopup::Init() {
    // A second pass would subscribe to OnChange again. The click handlers read the members when
    // they run, so one wiring serves later calls of Open.
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _buttonClose->SetOnClick(this, [] { PopPanel(); });
    Player::Labyrinth::OnChange->Subscribe(this, [this] {
        // A hidden picker skips the request, since the next Open fetches the souls anyway.
        if (ActiveInHierarchy()) {
            (void)AsyncRefreshUI(false);
        }
    });
}

Task<> UIExpeditionSoulInventoryPopup::AsyncRefreshUI(bool isOpen) {
    // Held across the wait for the server and released on whichever way the coroutine ends.
    const InputLock lock(true);
    const vantel::ResponseGetLabyrinthSoul answer =
        co_await Player::Labyrinth::AsyncGetDemonTownLabyrinthSoul(ALL_SOULS);
    // The model has said why; a picker whose souls never came opens nothing.
    if (isOpen && !answer.IsSuccess()) {
        co_return;
    }
    if (isOpen) {
        UIPanelStackManager::Instance().PushPanel(this);
    }
    // A reload that failed also gets here: it redraws from what the model holds and restarts the
    // timer, so a wait still running goes on being shown.
    SetUI();
}

void UIExpeditionSoulInventoryPopup::SetUI() {
    RefreshUI();
}

void UIExpeditionSoulInventoryPopup::RefreshUI() {
    // Sorting the popup's own vector leaves the model's order alone and keeps row indexes steady
    // until the next refresh. It must be filled before the list is refreshed, because the row
    // callbacks read it.
    _soulCaches = *Player::Labyrinth::SoulCaches;
    std::ranges::stable_sort(_soulCaches, ComesFirst);
    _textEmpty->GetNode().SetActive(_soulCaches.empty());
    _soulListView->Init<ViewExpeditionSoulSlot>(this, &UIExpeditionSoulInventoryPopup::OnUpdateSoulList,
                                                &UIExpeditionSoulInventoryPopup::OnGetSoulCount);
    _soulListView->Refresh(true);
    // The old loop must end before a new one starts, or two would write the same text and both ask
    // the server.
    StopTimer();
    // Picks for a sub-slot show no wait, even while the cool-down runs.
    const bool waits =
        !Player::Labyrinth::CanExpeditionAction() && _soulEquipType == SoulEquipType::Expedition;
    _goWaitingTime->SetActive(waits);
    if (waits) {
        _timerCts = CancellationSource::Linked({});
        (void)Timer(_timerCts->Token());
    }
}

int UIExpeditionSoulInventoryPopup::OnGetSoulCount() const {
    return static_cast<int>(_soulCaches.size());
}

void UIExpeditionSoulInventoryPopup::OnUpdateSoulList(int index, ViewExpeditionSoulSlot& row) {
    if (index < 0 || index >= OnGetSoulCount()) {
        row.SetActive(false);
        return;
    }
    // The click handler keeps this pointer, not the index, so a tap still means the soul that was
    // drawn after the list has been sorted anew.
    const Entry soul = _soulCaches[static_cast<size_t>(index)];
    const Player::SoulCache& card = soul->GetSoulCache();
    const bool isOut = soul->ExpeditionId() >= FIRST_EXPEDITION_ID;
    CommonUI::SetGradeColor(&row.ImageGrade(), card.Grade());
    row.SetImageIcon(ResourceManager::GetSprite(ResourceType::ATLAS_SOUL, card.ResName()));
    // Sets each mark outright, because a reused row may still carry those of another soul.
    row.SetActiveRedDot(false)
        .SetTextLevel("")
        .SetActiveEquip(false)
        .SetActiveOutLine(false)
        .SetActiveLock(false)
        .SetActive(true);
    // Stamina is read as seconds: 5400 is shown as an hour and a half.
    row.SetActiveExpedition(isOut).SetActiveGauge(true).SetTextGauge(
        CommonUI::GetRemainTimeSimpleText(TimeSpan::FromSeconds(soul->Stamina())));
    row.ImageGauge().SetFillAmount(StaminaRatio(*soul));
    // A soul already out cannot be sent again.
    row.SetOnClickDetail(isOut ? DemonPowerCard::OnClick{}
                               : DemonPowerCard::OnClick([this, soul] { OnPick(soul); }));
}

void UIExpeditionSoulInventoryPopup::OnPick(std::shared_ptr<Player::LabyrinthExpeditionCache> soul) {
    UIExpeditionInfoPopup& sheet = *UIManagedPanel::Get<UIExpeditionInfoPopup>();
    // A sub-slot belongs to the running expedition and needs no gate; the other case passes the
    // gate and its slot index.
    if (_soulEquipType == SoulEquipType::SubExpedition) {
        sheet.Open(_expeditionCache, std::move(soul), SoulEquipType::SubExpedition, [this] { AfterPick(); });
        return;
    }
    sheet.Open(_gateCache, std::move(soul), SoulEquipType::Expedition, _gateIndex, [this] { AfterPick(); });
}

void UIExpeditionSoulInventoryPopup::AfterPick() {
    // The local copy stays alive even if the callback opens this popup again and replaces
    // _callback.
    if (const Callback callback = _callback) {
        callback();
    }
    // The soul's sheet still stands above the picker when it reports the send.
    CloseWithAbove();
}

Task<> UIExpeditionSoulInventoryPopup::Timer(CancellationToken token) {
    // Only the server says that the wait is over, so a wait that has run out asks it again. That is from the
    // second pass on: a server that still reports the wait is asked at most once a second.
    for (bool asks = false; !token.IsCancellationRequested(); asks = true) {
        const TimeSpan left =
            Player::Labyrinth::ExpeditionCoolDownEndTime() - TimeManager::ServerTimeKstNow();
        if (left <= TimeSpan::Zero() && asks) {
            (void)AsyncRefreshUI(false);
            // The reload reaches RefreshUI, which starts a new timer if the wait still holds, so
            // this loop must not go on beside it.
            co_return;
        }
        // The clamp matters on the first pass, which does not ask: with two seconds overdue it
        // shows zero, and the next pass reloads.
        _textWaitingTime->SetText(Localization::Dev(
            WAITING_TIME_TEXT, CommonUI::TimeToStringHHMMSS(std::max(left, TimeSpan::Zero()))));
        co_await DelayRealtime(TICK_SECONDS, token);
    }
}

// Can be called with no timer running. The reset is needed because a moved-from optional still
// counts as holding a value.
void UIExpeditionSoulInventoryPopup::StopTimer() {
    CtsHelper::CancelAndDispose(std::move(_timerCts));
    _timerCts.reset();
}

}  // namespace ember
