/*
 * Shows one raid on a town and offers the player the one action that fits their part in it. Open
 * stores the request and starts a fetch; the answer fills `_cache`, and only then is the panel
 * pushed, so that OnOpen has a raid to draw. SetUI draws it and starts a countdown that closes the
 * popup when the raid's time is up, while Redraw repaints from the same `_cache` and leaves that
 * countdown alone. Every countdown and delayed close runs on a token of `_timerCts`, which
 * StopTimer cancels and replaces.
 */
#include "screens/invade/UIDemonTownInvadeStatusPopup.h"

#include <algorithm>
#include <cmath>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/invade/Invade.h"
#include "player/services/PassBuffServices.h"
#include "screens/demon_town/BuildingRowViews.h"
#include "screens/demon_town/DemonTownNeighbours.h"
#include "screens/demon_town/TownRefusals.h"
#include "screens/invade/UIChatHelpPopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "screens/profiles/ViewProfileSlot.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "tables/shared/BuffType.h"
#include "tables/shared/PassRows.h"
#include "tables/types/PromotionType.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::InvadeMyStatusCache;

constexpr TextId DESC_TEXT{21629};
constexpr TextId OWN_TOWN_DESC_TEXT{970105};
constexpr TextId TIME_LEFT_TEXT{21628};
constexpr TextId STAGE_TEXT{12403};
constexpr TextId NO_INVASION_TEXT{21765};
constexpr const char* HP_FORMAT = "{0}%";
// The ratio comes on a scale of 100 while the slider takes a fraction: 45 is written as "45%" and
// sets the slider to 0.45.
constexpr float FULL_HP = 100;
constexpr double TIMER_SECONDS = 1.0;

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

int MyCharacterId() {
    return QXVantelManager::Instance().CharacterId();
}

/// The raid of the chat message among the town's raids.
bool HasInvade(const std::vector<std::shared_ptr<InvadeMyStatusCache>>& raids, const std::string& uuid) {
    return std::any_of(raids.begin(), raids.end(),
                       [&uuid](const auto& raid) { return raid->InvadeUuid() == uuid; });
}

}  // namespace

REGISTER_COMPONENT(UIDemonTownInvadeStatusPopup);

// The empty uuid goes with `isChat` false, so the refresh makes no search for a particular raid.
void OpenOwnTownInvadeStatus() {
    if (const Ref<UIDemonTownInvadeStatusPopup> popup = UIManagedPanel::Get<UIDemonTownInvadeStatusPopup>()) {
        popup->Open(MyCharacterId(), "", false);
    }
}

void UIDemonTownInvadeStatusPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textDesc", _textDesc);
    b("_textName", _textName);
    b("_textStage", _textStage);
    b("_textHP", _textHP);
    b("_textTime", _textTime);
    b("_textDebuffCount", _textDebuffCount);
    b("_sliderHP", _sliderHP);
    b("_sliderTime", _sliderTime);
    b("_goDebuffIcon", _goDebuffIcon);
    b("_uIItemSlot", _uIItemSlot);
    b("_viewProfileSlot", _viewProfileSlot);
    b("_uiButtonBattle", _uiButtonBattle);
    b("_uiButtonHelpRequest", _uiButtonHelpRequest);
    b("_uiButtonHelp", _uiButtonHelp);
    b("_buttonClose", _buttonClose);
    b("_uIChatHelpPopup", _uIChatHelpPopup);
}

// The invader is ruled out first, so they get no button whatever the lists say. For a raid with
// host 7 and defenders {3}, player 7 gets HostBattle; once the defenders are {3, 7} the same
// player gets HelpRequest. Any other player, say 9, gets JoinDefence even after joining, and
// ShowButtons and OnClickHelp deal with that case.
UIDemonTownInvadeStatusPopup::Action UIDemonTownInvadeStatusPopup::ActionOf(const InvadeMyStatusCache& invade,
                                                                            int myCharacterId) {
    const bool isHost = myCharacterId == invade.HostCharacterId();
    const bool isInvader = myCharacterId == invade.InvaderCharacterProfile().characterId;
    const bool isDefender = Contains(invade.DefenderCharacterIds(), myCharacterId);
    if (isInvader) {
        return Action::None;
    }
    if (isHost) {
        return isDefender ? Action::HelpRequest : Action::HostBattle;
    }
    return Action::JoinDefence;
}

// With no user loaded the decrease is 0 and the full length counts. The cast drops any fraction of
// the buff: a length of 3600 and a decrease of 600.5 give 3000.
int UIDemonTownInvadeStatusPopup::InvadeSeconds() {
    const UserInfoManager* user = UserInfoManager::Find();
    const float decrease = user ? user->Services().Of<PassBuffServices>().GetSeasonPassBuffValue(
                                      vantel::SeasonPassType::invade, vantel::BuffType::INVADE_TIME_DECREASE)
                                : 0;
    return Player::Invade::invadeSecond() - static_cast<int>(decrease);
}

void UIDemonTownInvadeStatusPopup::Open(int hostCharacterId, std::string invadeUuid, bool isChat) {
    // The three fields are set before the refresh starts, because AsyncRefreshUI takes its town
    // and raid from them and not from arguments.
    _hostCharacterId = hostCharacterId;
    _invadeUuid = std::move(invadeUuid);
    _isChat = isChat;
    Init();
    (void)AsyncRefreshUI(true);
    // The refresh is not awaited, so its result can't be relied on here. Closing the chat popup
    // keeps one left from an earlier raid from showing over the new one.
    _uIChatHelpPopup->Close();
}

// Open calls this each time, and the flag keeps the click handlers from being set again. It needs
// the references filled by Bind.
void UIDemonTownInvadeStatusPopup::Init() {
    if (_hasInitOnce) {
        return;
    }
    _hasInitOnce = true;
    _buttonClose->SetOnClick(this, &UIDemonTownInvadeStatusPopup::OnBackBtnClick);
    _uiButtonBattle->TargetButton()->SetOnClick(this, &UIDemonTownInvadeStatusPopup::StartDefence);
    _uiButtonHelpRequest->TargetButton()->SetOnClick(this, &UIDemonTownInvadeStatusPopup::OnClickHelpRequest);
    _uiButtonHelp->TargetButton()->SetOnClick(this, &UIDemonTownInvadeStatusPopup::OnClickHelp);
}

void UIDemonTownInvadeStatusPopup::OnOpen() {
    SetUI();
}

void UIDemonTownInvadeStatusPopup::OnClose() {
    StopTimer();
}

// Goes back only while the popup is active, so a refresh or timer that ends when it is already
// hidden triggers no back step.
void UIDemonTownInvadeStatusPopup::CloseIfShown() {
    if (ActiveInHierarchy()) {
        OnBackBtnClick();
    }
}

Task<> UIDemonTownInvadeStatusPopup::AsyncRefreshUI(bool isOpen) {
    // The lock lives in the coroutine's frame, so input stays blocked across the wait and is
    // released on every way out, refusals included.
    const InputLock lock(true);
    // The town's own watch takes a failed transfer quietly; this popup says it as a refusal.
    const vantel::DemonTownInvadeStatusDto answer = co_await vantel::RefusedWhenUnanswered(
        Player::Invade::AsyncGetDemonTownInvadeStatus(_hostCharacterId, true));
    // The raid shown stays; one not yet open stays closed.
    if (!answer.IsSuccess()) {
        SayInvadeRefused(answer.successCode);
        co_return;
    }
    // Kept in a field because the raid record drawn later is read without this answer; Draw puts
    // the name into the description for players other than the host.
    _hostCharacterNickname = answer.hostCharacterNickname;
    const Player::Invade::StatusList& raids = *Player::Invade::HostInvadeCaches;
    // An empty list leaves nothing to draw, and returning here also keeps `front()` below from
    // being called on it.
    if (raids.empty()) {
        UINoticeManager::ShowDefaultNotice(NO_INVASION_TEXT);
        CloseIfShown();
        co_return;
    }
    if (_isChat && !HasInvade(raids, _invadeUuid)) {
        UINoticeManager::ShowDefaultNotice(NO_INVASION_TEXT);
        CloseIfShown();
    }
    // Must come before the push: SetUI returns without drawing or starting a timer while `_cache`
    // is null.
    _cache = raids.front();
    if (isOpen) {
        UIPanelStackManager::Instance().PushPanel(this);
    }
}

void UIDemonTownInvadeStatusPopup::SetUI() {
    if (!_cache || !_cache->HasData()) {
        return;
    }
    Draw();
    // A raid that ended between the answer and the opening gets no countdown. It is drawn once and
    // closed through CloseAfterOpening, on a fresh token so that an earlier cancel doesn't stop
    // the close.
    if (GameExtensions::GetLeftTimeSpan(_cache->InvadeEndTime()).TotalSeconds() > 0) {
        RestartTimer();
    } else {
        StopTimer();
        (void)CloseAfterOpening(_timerCts.Token());
    }
}

// Unlike SetUI this neither restarts the timer nor closes the popup; the time is drawn once here
// so that its text is renewed without waiting for the next tick.
void UIDemonTownInvadeStatusPopup::Redraw() {
    if (!_cache || !_cache->HasData()) {
        return;
    }
    Draw();
    DrawTime(GameExtensions::GetLeftTimeSpan(_cache->InvadeEndTime()));
    if (_uIChatHelpPopup->ActiveSelf()) {
        _uIChatHelpPopup->DrawLabels();
    }
}

void UIDemonTownInvadeStatusPopup::Draw() {
    const InvadeMyStatusCache& invade = *_cache;
    const vantel::DemonTownInvadeProfileDto& invader = invade.InvaderCharacterProfile();
    const bool isHost = MyCharacterId() == invade.HostCharacterId();
    // The host reads of its own town, not of itself by name.
    _textDesc->SetText(isHost ? Localization::Dev(OWN_TOWN_DESC_TEXT)
                              : Localization::Dev(DESC_TEXT, _hostCharacterNickname));
    // At a count of 0 the icon is hidden, though the text is still set.
    _goDebuffIcon->SetActive(invade.InvaderDebuffCount() > 0);
    _textDebuffCount->SetText(std::to_string(invade.InvaderDebuffCount()));
    _textName->SetText(invader.nickname);
    _textStage->SetText(Localization::Dev(STAGE_TEXT, invader.stage));
    _textHP->SetText(Format(HP_FORMAT, invade.invaderHpRatio()));
    _sliderHP->SetValue(invade.invaderHpRatio() / FULL_HP);
    _uIItemSlot->SetUI(invade.CurrencyKey(), 0, OpenSlotItemInfo);
    _uIItemSlot->SetActive(true);
    ResourceManager::SetSprite(
        &_viewProfileSlot->ImageProfile(), ResourceType::ATLAS_PUBLIC,
        CommonUI::GetPromotionIcon(static_cast<PromotionType>(invader.appearanceType)));
    ShowButtons();
}

/// The raid's length is read each time, as a pass bought meanwhile shortens it.
void UIDemonTownInvadeStatusPopup::DrawTime(TimeSpan left) {
    const double duration = InvadeSeconds();
    _textTime->SetText(Localization::Dev(TIME_LEFT_TEXT, CommonUI::TimeToStringMMSS(left)));
    // The bar shows the share still left: 900 seconds of 3600 give 0.25. A duration of 0 or less,
    // possible if the decrease eats up the whole length, gives 0 and avoids the division.
    _sliderTime->SetValue(duration > 0 ? static_cast<float>(left.TotalSeconds() / duration) : 0);
}

// One action is compared with each button in turn, so at most one shows, and None hides all three.
void UIDemonTownInvadeStatusPopup::ShowButtons() {
    const Action action = ActionOf(*_cache, MyCharacterId());
    _uiButtonBattle->SetActive(action == Action::HostBattle);
    _uiButtonHelpRequest->SetActive(action == Action::HelpRequest);
    _uiButtonHelp->SetActive(action == Action::JoinDefence);
    // A player already among the defenders still sees the help button, but it is given false.
    _uiButtonHelp->DoClick(!Contains(_cache->DefenderCharacterIds(), MyCharacterId()));
}

// Membership is tested again at the click, since the button's state dates from the last draw; a
// defender's second click does nothing.
void UIDemonTownInvadeStatusPopup::OnClickHelp() {
    if (_cache && !Contains(_cache->DefenderCharacterIds(), MyCharacterId())) {
        StartDefence();
    }
}

void UIDemonTownInvadeStatusPopup::OnClickHelpRequest() {
    _uIChatHelpPopup->Open(_cache);
}

/// The fight itself starts in the other player's sheet; a missing sheet only closes this.
void UIDemonTownInvadeStatusPopup::StartDefence() {
    if (!_cache) {
        return;
    }
    if (const Ref<UIEnemyCharacterInfoPopup> sheet = UIManagedPanel::Get<UIEnemyCharacterInfoPopup>()) {
        (void)sheet->OnClickDemonTwonInvadeDefenseBattle(_cache->InvadeUuid());
    }
    // The battle call above is not awaited, so the popup closes without waiting for its outcome.
    TryBattle();
}

void UIDemonTownInvadeStatusPopup::TryBattle() {
    const InputLock lock;
    CloseIfShown();
}

// The old loop is cancelled first, so two countdowns never write to the same text and slider.
void UIDemonTownInvadeStatusPopup::RestartTimer() {
    StopTimer();
    (void)Timer(_timerCts.Token());
}

// A cancelled source stays cancelled, so a new one must replace it or the next timer would end at
// its first check. Loops already running hold the old token and still see the cancel.
void UIDemonTownInvadeStatusPopup::StopTimer() {
    _timerCts.Cancel();
    _timerCts = CancellationSource();
}

/// The stack finishes the opening before a pop can close it.
Task<> UIDemonTownInvadeStatusPopup::CloseAfterOpening(CancellationToken token) {
    co_await DelayRealtime(0, token);
    if (!token.IsCancellationRequested()) {
        CloseIfShown();
    }
}

Task<> UIDemonTownInvadeStatusPopup::Timer(CancellationToken token) {
    // The loop keeps its own share of the raid, so a refresh that replaces `_cache` can neither
    // free it nor change the end time halfway through the countdown.
    const std::shared_ptr<InvadeMyStatusCache> invade = _cache;
    TimeSpan left = GameExtensions::GetLeftTimeSpan(invade->InvadeEndTime());
    // Zero still counts, so the last moment is drawn before closing. With 2.5 seconds left it
    // draws at about 2.5, 1.5 and 0.5, then finds the time below zero and leaves the loop.
    while (left.TotalSeconds() >= 0) {
        DrawTime(left);
        co_await DelayRealtime(TIMER_SECONDS, token);
        // Checked straight after the wait, before anything is drawn: a stopped timer must neither
        // paint over its successor's time nor reach the close below.
        if (token.IsCancellationRequested()) {
            co_return;
        }
        left = GameExtensions::GetLeftTimeSpan(invade->InvadeEndTime());
    }
    CloseIfShown();
}

}  // namespace ember
