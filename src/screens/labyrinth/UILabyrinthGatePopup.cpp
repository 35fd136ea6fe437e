/*
 * Draws one gate from the cache entry held in _gateCache and keeps it current. Open stores the
 * entry, hooks up the buttons and calls TryOpen, which asks the server, takes the fresh entry from
 * the map, pushes the panel on a first read and redraws through SetUI. SetUI resets the slots,
 * lays the expeditions over them and restarts a timer that ticks once a second. Expired
 * countdowns, finished child popups and changes to the labyrinth data lead back to TryOpen(false),
 * so a reload is the one way new data reaches the sheet.
 */
#include "screens/labyrinth/UILabyrinthGatePopup.h"

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/texts/NumberTexts.h"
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
#include "screens/labyrinth/LabyrinthLinks.h"
#include "screens/labyrinth/LabyrinthStateLines.h"
#include "screens/labyrinth/SubslotOffer.h"
#include "screens/labyrinth/UIDemonTownLabyrinthBattleRecordListPopup.h"
#include "screens/labyrinth/UIExpeditionSoulEquipPopup.h"
#include "screens/labyrinth/UIExpeditionSoulInventoryPopup.h"
#include "screens/labyrinth/UILabyrinthGateBattleInfoPopup.h"
#include "session/QXVantelManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/LabyrinthRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/GradeColors.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/tasks/CtsHelper.h"

namespace ember {
namespace {

constexpr TextId TITLE_TEXT{22029};
constexpr TextId BARRIER_TEXT{21608};
constexpr TextId REFUSED_TEXT{11375};
constexpr double TICK_SECONDS = 1;
// Stands in for the slot index when the inventory is opened for a sub-soul; there the expedition
// is passed instead.
constexpr int NO_GATE_INDEX = -1;
/// The slot's frame as the sheet draws it before any soul coloured it.
constexpr Color EMPTY_FRAME_COLOR = Color::White();

using Expedition = std::shared_ptr<Player::LabyrinthExpeditionCache>;

int SlotCount() {
    return SharedData().demonTownLabyrinthConstData->gateExpeditionSlotCount;
}

Sprite SoulPicture(const Player::SoulCache& soul) {
    return ResourceManager::GetSprite(ResourceType::ATLAS_SOUL, soul.ResName());
}

// Ownership goes by character id. It decides the outline and whether the sub-slots react to taps.
bool IsMine(const Player::LabyrinthExpeditionCache& expedition) {
    return expedition.CharacterId() == QXVantelManager::Instance().CharacterId();
}

}  // namespace

REGISTER_COMPONENT(UILabyrinthGatePopup);

void UILabyrinthGatePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_buttonClose", _buttonClose);
    b("_buttonGateBattle", _buttonGateBattle);
    b("_buttonRecord", _buttonRecord);
    b("_textGateName", _textGateName);
    b("_viewLabyrinthGateSoulSlots", _viewLabyrinthGateSoulSlots);
    gateState.Bind(b);
    b("_textBarrierEndTime", _textBarrierEndTime);
    b("_goFloors", _goFloors);
}

void UILabyrinthGatePopup::Open(std::shared_ptr<Player::LabyrinthGateCache> gateCache) {
    _gateCache = std::move(gateCache);
    Init();
    SetChatChannel(ChatPanelType::DemonTownLabyrinthGate);
    (void)TryOpen(true);
}

void UILabyrinthGatePopup::Init() {
    // Open runs Init again for each gate, but the hooks are laid once. Their lambdas read
    // _gateCache when they run, so they follow the gate opened last.
    if (_hasInitOnce) {
        return;
    }
    _hasInitOnce = true;
    _buttonClose->SetOnClick(this, [this] { OnBackBtnClick(); });
    _buttonGateBattle->SetOnClick(
        this, [this] { UIManagedPanel::Get<UILabyrinthGateBattleInfoPopup>()->Open(_gateCache); });
    _buttonRecord->SetOnClick(this, [this] {
        UIManagedPanel::Get<UIDemonTownLabyrinthBattleRecordListPopup>()->Open(
            UIDemonTownLabyrinthBattleRecordListPopup::TabType::GateBattleRecord, _gateCache);
    });
    // A change asks the server again only while the sheet is active in the hierarchy.
    Player::Labyrinth::OnChange->Subscribe(this, [this] {
        if (ActiveInHierarchy()) {
            (void)TryOpen(false);
        }
    });
}

// The timer loops until its token is cancelled, so without the stop it would go on ticking and
// reloading for a closed sheet.
void UILabyrinthGatePopup::OnClose() {
    StopTimer();
    SetChatChannel(ChatPanelType::DemonTown);
}

void UILabyrinthGatePopup::OnMaximize() {
    SetChatChannel(ChatPanelType::DemonTownLabyrinthGate);
}

// With isOpen the sheet is pushed after a successful answer; without it an open sheet is reloaded.
// A failed reload runs on to SetUI, which draws the cached values and restarts the timer.
Task<> UILabyrinthGatePopup::TryOpen(bool isOpen) {
    // The lock lives in the coroutine frame, so it holds across the wait for the server and goes
    // on each way out.
    const InputLock lock(true);
    const int gateId = _gateCache->GateId();
    const vantel::ResponseGetLabyrinthGateDetail answer =
        co_await Player::Labyrinth::AsyncGetDemonTownLabyrinthGateDetail(gateId);
    // A gate first read refused opens nothing; an open one keeps its last picture.
    if (isOpen && !answer.IsSuccess()) {
        // Open has already switched the chat to the gate's channel before the answer came, so a
        // refusal has to switch it back.
        SetChatChannel(ChatPanelType::DemonTown);
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    // A gate the season no longer has keeps its last picture.
    if (const std::shared_ptr<Player::LabyrinthGateCache>* found =
            Player::Labyrinth::LabyrinthGateByGateIdMap->Find(gateId)) {
        // Takes the entry the map holds after the answer, so the sheet does not go on drawing an
        // object that the map has since replaced.
        _gateCache = *found;
    }
    // The push has to come before SetUI, which draws nothing while the node is inactive.
    if (isOpen) {
        UIPanelStackManager::Instance().PushPanel(this);
    }
    SetUI();
    RedrawLabyrinthPanel();
}

void UILabyrinthGatePopup::SetUI() {
    // An answer can arrive after the sheet was closed; then nothing is drawn and no timer starts.
    if (!GetNode().ActiveSelf()) {
        return;
    }
    _textGateName->SetText(Localization::Dev(
        TITLE_TEXT, GameExtensions::ToServerFormString(_gateCache->LanguageDivisionServerId()),
        _gateCache->GateNumber()));
    const bool ownGate = IsOwnGate(*_gateCache);
    // Hides every slot first. SetEmptySlot shows those within the table's count again, so views
    // beyond it stay hidden.
    for (const Ref<ViewLabyrinthGateSoulSlot>& slot : _viewLabyrinthGateSoulSlots) {
        slot->SetActive(false);
    }
    const int slots = SlotCount();
    for (size_t floor = 0; floor < _goFloors.size(); ++floor) {
        // The last slot's floor is the highest one shown. With 7 slots (7 - 1) / 3 gives 2, so
        // floors 0, 1 and 2 show; with 6 slots 5 / 3 gives 1 and floor 2 is hidden.
        _goFloors[floor]->SetActive((slots - 1) / SLOTS_PER_FLOOR >= static_cast<int>(floor));
    }
    // The table and the bound views may differ in number; the smaller one keeps the index inside
    // the vector.
    const int shown = std::min(slots, static_cast<int>(_viewLabyrinthGateSoulSlots.size()));
    for (int index = 0; index < shown; ++index) {
        SetEmptySlot(*_viewLabyrinthGateSoulSlots[static_cast<size_t>(index)], index, ownGate);
    }
    // Each expedition is drawn over a slot that was just emptied, so a slot whose soul has left
    // falls back to its empty look.
    for (const Expedition& expedition : *Player::Labyrinth::GateExpeditionCaches) {
        const int slot = expedition->ExpeditionSlotNumber();
        if (slot < 0 || slot >= shown) {
            break;
        }
        SetExpedition(*_viewLabyrinthGateSoulSlots[static_cast<size_t>(slot)], expedition);
    }
    SetMyState();
    // The old loop is cancelled before the new source replaces it; otherwise each reload would add
    // another running timer.
    StopTimer();
    _timerCts = CancellationSource::Linked({});
    (void)MyStateTimer(_timerCts->Token());
}

void UILabyrinthGatePopup::SetEmptySlot(ViewLabyrinthGateSoulSlot& slot, int index, bool ownGate) {
    slot.SetActiveSoulWrap(false).SetActiveSubSoulWrap(true).SetActivePlus(ownGate).SetActiveOutLine(false);
    slot.SetTextName("").SetTextRemainTime("").SetActive(true);
    // The sheet serves every gate: the frame lies outside the soul wrap and keeps the last soul's grade.
    slot.ImageGrade().SetColor(EMPTY_FRAME_COLOR.WithAlpha(slot.ImageGrade().Alpha()));
    // The index travels to the inventory as the slot to fill. On another server's gate the empty
    // callback also removes the action left from an own gate.
    slot.SetOnClickSelectSoul(ownGate ? ViewLabyrinthGateSoulSlot::Callback([this, index] {
        UIManagedPanel::Get<UIExpeditionSoulInventoryPopup>()->Open(
            _gateCache, SoulEquipType::Expedition, index, nullptr, [this] { (void)TryOpen(false); });
    })
                                      : ViewLabyrinthGateSoulSlot::Callback{});
    // SetSubSoul does not touch the plus and the lock on another player's expedition, nor the
    // grade colour of an unfilled view, so it relies on this reset having run first.
    for (const Ref<ViewExpeditionSoulSlot>& view : slot.ViewSoulSlots()) {
        CommonUI::SetGradeColor(&view->ImageGrade(), 0);
        view->SetTextLevel("")
            .SetActiveEquip(false)
            .SetActiveOutLine(false)
            .SetActiveLock(false)
            .SetActiveIcon(false)
            .SetActiveRedDot(false)
            .SetOnClickDetail({})
            .SetActive(true);
        view->SetActivePlus(false);
        view->SetActiveGauge(false).SetActiveExpedition(false).SetActiveUnEquip(false);
    }
}

void UILabyrinthGatePopup::SetExpedition(ViewLabyrinthGateSoulSlot& slot, Expedition expedition) {
    const bool mine = IsMine(*expedition);
    const Player::SoulCache& soul = expedition->GetSoulCache();
    slot.SetActiveSoulWrap(true).SetTextName(soul.Name()).SetActiveOutLine(mine).SetActivePlus(false);
    slot.SetTimeRoutineToStartTime(expedition->ExpeditionStartTime(), expedition->ExpeditionEndTime(),
                                   [this] { (void)TryOpen(false); });
    // The lambda holds its own shared pointer, so the expedition stays alive for a later tap even
    // if a reload replaces the cache.
    slot.SetOnClickSelectSoul([this, expedition, mine] {
        UIManagedPanel::Get<UIExpeditionSoulEquipPopup>()->Open(_gateCache, expedition, mine, [] {});
    });
    slot.SetActive(true);
    CommonUI::SetGradeColor(&slot.ImageGrade(), soul.Grade());
    slot.ImageIcon().SetSprite(SoulPicture(soul));
    const std::vector<Ref<ViewExpeditionSoulSlot>>& views = slot.ViewSoulSlots();
    for (size_t index = 0; index < views.size(); ++index) {
        SetSubSoul(*views[index], static_cast<int>(index), expedition, mine);
    }
}

void UILabyrinthGatePopup::SetSubSoul(ViewExpeditionSoulSlot& view, int index, const Expedition& expedition,
                                      bool mine) {
    const std::vector<Player::LabyrinthExpeditionCache>& subs = expedition->SubExpeditionCaches;
    // Sub-souls fill the views from the first one on: the index is a position in the list, not a
    // stored slot number.
    const bool filled = index < static_cast<int>(subs.size());
    view.SetActiveGauge(false);
    if (mine) {
        // Example with two opened sub-slots and one sub-soul: view 0 shows the soul, view 1 a plus
        // that opens the inventory, and view 2 and those after it a lock that offers the next
        // sub-slot.
        const bool open = index < *Player::Labyrinth::OpenedSubslotCount;
        view.SetActivePlus(open && !filled);
        view.SetActiveLock(!open).SetActiveIcon(filled);
        if (filled) {
            view.SetOnClickDetail({});
        } else if (open) {
            view.SetOnClickDetail([this, expedition] {
                UIManagedPanel::Get<UIExpeditionSoulInventoryPopup>()->Open(
                    _gateCache, SoulEquipType::SubExpedition, NO_GATE_INDEX, expedition,
                    [this] { (void)TryOpen(false); });
            });
        } else {
            view.SetOnClickDetail([this] { OfferNextSubslot(); });
        }
    } else {
        view.SetActiveIcon(filled).SetOnClickDetail({});
    }
    if (filled) {
        const Player::SoulCache& soul = subs[static_cast<size_t>(index)].GetSoulCache();
        CommonUI::SetGradeColor(&view.ImageGrade(), soul.Grade());
        view.SetImageIcon(SoulPicture(soul));
    }
}

void UILabyrinthGatePopup::OfferNextSubslot() {
    // The server opens the next sub-slot at that row's price, whichever locked view was tapped.
    const vantel::DemonTownLabyrinthExpeditionSubslotData* row = NextSubslotRow();
    if (!row) {
        return;
    }
    OfferSubslot(*row, [this](const vantel::DemonTownLabyrinthExpeditionSubslotData& price) {
        (void)OpenSubslotAsync(price);
    });
}

// The row is taken by value because the coroutine can still be waiting after the callback that
// lent the reference has returned.
Task<> UILabyrinthGatePopup::OpenSubslotAsync(vantel::DemonTownLabyrinthExpeditionSubslotData row) {
    {
        // The inner block ends this lock before TryOpen takes its own.
        const InputLock lock(true);
        co_await BuySubslot(row);
    }
    // Reloads whatever came of the purchase, so the locks follow the count of opened sub-slots.
    co_await TryOpen(false);
}

void UILabyrinthGatePopup::SetMyState() {
    // Only shows or hides the line; MyStateTimer writes the time into it.
    _textBarrierEndTime->GetNode().SetActive(_gateCache->IsInBarrier());
    gateState.Show(*_gateCache);
}

Task<> UILabyrinthGatePopup::MyStateTimer(CancellationToken token) {
    // Read once per timer, which is enough because SetUI starts a new timer after SetMyState has
    // set the lines.
    const StateTimerViews views = gateState.lines.Timers();
    // Every reload starts a new timer: a countdown that has run out reloads only from the second pass, so a
    // server that still reports it keeps the reloads a second apart.
    bool reloads = false;
    while (!token.IsCancellationRequested()) {
        bool passed = false;
        if (_gateCache->IsInBarrier()) {
            const TimeSpan left = _gateCache->LeftTimeUntilBarrierEnd();
            _textBarrierEndTime->SetText(Localization::Dev(BARRIER_TEXT, CommonUI::TimeToStringHHMMSS(left)));
            // Strictly below zero: a barrier with exactly zero left has not passed yet.
            passed = left < TimeSpan::Zero();
        }
        // The call stands first so that it runs on each tick. With passed in front, the short
        // circuit would skip the state lines once the barrier had run out.
        passed = TickStateLines(views) || passed;
        // The reload ends this loop, as its SetUI cancels the token and starts a fresh timer.
        if (passed && reloads) {
            (void)TryOpen(false);
        }
        reloads = true;
        co_await DelayRealtime(TICK_SECONDS, token);
    }
}

void UILabyrinthGatePopup::StopTimer() {
    CtsHelper::CancelAndDispose(std::move(_timerCts));
    // Moving from an optional leaves it engaged, so the reset is what records that no timer is
    // held.
    _timerCts.reset();
}

}  // namespace ember
