/*
 * Shows who holds a region's flag on the battle field or the world battle field, and what the
 * player can do there: attack, give up, raise a defense order, see rewards or records. The detail
 * is loaded first and the panel pushed after a successful answer; RefreshUI then draws the holder
 * from that detail and the player's own state from the field's status cache. A timer redraws the
 * player's countdowns once a second, and a countdown that has run out, there or in a defender's
 * row, asks for a reload through StaleReload. RefreshUI restarts the timer, and closing stops it.
 */
#include "screens/battle_field/UIBattleFieldFlagInfoPopup.h"

#include <algorithm>
#include <string>

#include "battle/ports/BattleHud.h"
#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/texts/NumberTexts.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/battle_field/UIBattleFieldPanel.h"
#include "screens/battle_field/UIBattleFieldRewardInfoPopup.h"
#include "screens/battle_field/UIFlagBattleRecordListPopup.h"
#include "screens/labyrinth/FlagInfoUserRows.h"
#include "screens/labyrinth/ViewFlagInfoUserSlot.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "screens/profiles/ViewProfileSlot.h"
#include "screens/shock_troop/ViewShockTroopFlag.h"
#include "session/QXVantelManager.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/tasks/CtsHelper.h"

namespace ember {
namespace {

using Player::BattleField;
using Player::WorldBattleField;
using FlagStatus = BattleField::FlagUserStatusCache;

constexpr TextId GIVE_UP_CONFIRM_TEXT{15755};
constexpr TextId GIVEN_UP_TEXT{15756};
constexpr TextId NO_HOLDER_TEXT{15757};
constexpr TextId TITLE_TEXT{15758};
constexpr TextId DEFENDING_TEXT{15771};
constexpr TextId READY_TO_ATTACK_TEXT{15772};
constexpr TextId BACK_IN_TEXT{15773};
constexpr TextId NOT_DEFENDING_TEXT{15774};
constexpr TextId ATTACKER_RESTING_TEXT{21435};
constexpr TextId WAITING_REVIVAL_TEXT{21454};
constexpr TextId ORDER_COOL_DOWN_TEXT{21455};
constexpr TextId REFUSED_TEXT{11375};
constexpr double TICK_SECONDS = 1;
constexpr int NO_ATTACKER = 1;  // Attacker ids below this are nobody.
constexpr int ORDER_REFUSED_CODE = 16;
constexpr int NO_GROUP = -1;
// The cool-down shows only while more than this is left; a click is refused until it has all passed.
constexpr int ORDER_COOL_DOWN_SHOWN_ABOVE_SECONDS = 1;

/// The give-up refusals that the server words for the player.
struct GiveUpRefusal {
    int successCode;
    TextId text;
};
constexpr std::array<GiveUpRefusal, 3> GIVE_UP_REFUSALS{
    {{12, TextId{15800}}, {13, TextId{16020}}, {14, TextId{16021}}}};

/// What the popup reads of the player's flag state; the parts the server left out read as absent.
struct OwnState {
    bool hasData = false;
    bool hasDefender = false;
    int region = -1;
    int defenderDebuffCount = 0;
    int attackerDebuffCount = 0;
    bool isInRest = false;
    bool isWaitRevival = false;
    bool canAttack = false;
    /// Held back from attacking until a time that the server named.
    bool waitsToAttack = false;
};

// A null or dataless status gives the defaults, and a missing defender or attacker part leaves its
// own fields at theirs, so callers need not test the parts. Revival comes from the defender part,
// rest and the attack wait from the attacker part.
OwnState ReadOwnState(const std::shared_ptr<FlagStatus>& status) {
    OwnState state;
    if (!status || !status->HasData()) {
        return state;
    }
    state.hasData = true;
    state.hasDefender = status->HasDefenderData();
    if (state.hasDefender) {
        state.region = status->Region();
        state.defenderDebuffCount = status->DefenderDebuffCount();
        state.isWaitRevival = status->IsWaitRevival();
    }
    if (status->HasAttackerData()) {
        state.attackerDebuffCount = status->AttackerDebuffCount();
        state.isInRest = status->IsInRest();
        state.canAttack = status->CanAttack();
        // Without a named time the remaining time means nothing, so such a state must not count as
        // a wait: it would draw a countdown and could pass for one that has run out.
        state.waitsToAttack = !state.canAttack && status->NamesAttackWait();
    }
    return state;
}

// The defaults pass, so with no known state this is true and a click on the order button gets
// through this test.
bool CanRaiseOrder(const OwnState& state) {
    return !state.isInRest && !state.isWaitRevival;
}

bool IsAboveZero(TimeSpan left) {
    return left > TimeSpan::Zero();
}

// Zero is neither above zero nor run out, so a reported wait that reads exactly zero is still
// drawn and asks for a reload once it has gone below.
bool HasRunOut(TimeSpan left) {
    return left < TimeSpan::Zero();
}

bool CanGiveUp() {
    const vantel::GuildMemberRole role =
        QXVantelManager::Instance().Of<ShockTroopCalls>().MyShockTroopMemberRoleType();
    return role == vantel::GuildMemberRole::Master || role == vantel::GuildMemberRole::ViceMaster;
}

void ShowGiveUpAnswer(const vantel::ResponseBase& answer) {
    if (answer.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(GIVEN_UP_TEXT);
        return;
    }
    // A code outside the table falls to the general refusal: 13 shows text 16020, while 99 shows
    // 11375.
    const auto* refusal =
        std::ranges::find(GIVE_UP_REFUSALS, answer.successCode, &GiveUpRefusal::successCode);
    UINoticeManager::ShowDefaultNotice(refusal != GIVE_UP_REFUSALS.end() ? refusal->text : REFUSED_TEXT);
}

}  // namespace

REGISTER_COMPONENT(UIBattleFieldFlagInfoPopup);

void UIBattleFieldFlagInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_buttonClose", _buttonClose);
    b("_buttonAttack", _buttonAttack);
    b("_buttonGiveingUp", _buttonGiveingUp);
    b("_buttonRewardItem", _buttonRewardItem);
    b("_buttonRecord", _buttonRecord);
    b("_uiButtonRest", _uiButtonRest);
    b("_textRestRemainTIme", _textRestRemainTIme);
    b("_uiButtonDefensiveLeader", _uiButtonDefensiveLeader);
    b("_goDefensiveLeaderRemainTIme", _goDefensiveLeaderRemainTIme);
    b("_textDefensiveLeaderRemainTIme", _textDefensiveLeaderRemainTIme);
    b("_textShockTroopTitle", _textShockTroopTitle);
    b("_viewShockTroopFlag", _viewShockTroopFlag);
    b("flagMarkBackground", flagMarkBackground);
    b("_textShockTroopName", _textShockTroopName);
    b("_viewFlagInfoUserSlots", _viewFlagInfoUserSlots);
    b("_goDefenseDebuff", _goDefenseDebuff);
    b("_textDefenseText", _textDefenseText);
    b("_textDefenseDebuffCount", _textDefenseDebuffCount);
    b("_textDefenseRemainTime", _textDefenseRemainTime);
    b("_goAttackDebuff", _goAttackDebuff);
    b("_textAttackText", _textAttackText);
    b("_textAttackDebuffCount", _textAttackDebuffCount);
    b("_textAttackRemainTime", _textAttackRemainTime);
}

int WorldFlagGroupId() {
    const std::shared_ptr<WorldBattleField::StatusCache>& status = *WorldBattleField::LastStatusCache;
    return status ? status->GroupId() : NO_GROUP;
}

void UIBattleFieldFlagInfoPopup::Open(int region, bool isWorldBattleField) {
    (void)UIManagedPanel::Get<UIBattleFieldFlagInfoPopup>()->OpenAsync(region, isWorldBattleField);
}

// Pushed after the load, so a refused one opens nothing; region and field are stored before it
// because AsyncRefreshUI reads them from the members.
Task<> UIBattleFieldFlagInfoPopup::OpenAsync(int region, bool isWorldBattleField) {
    _region = region;
    _isWorldBattleField = isWorldBattleField;
    Init();
    if (co_await AsyncRefreshUI()) {
        UIPanelStackManager::Instance().PushPanel(this);
    }
}

// Draws from the detail already loaded, with no second request, and starts the timer again after
// OnClose has stopped it.
void UIBattleFieldFlagInfoPopup::OnOpen() {
    Init();
    RefreshUI();
}

void UIBattleFieldFlagInfoPopup::OnClose() {
    StopTimer();
}

// Reached from OpenAsync, ShowDetail and OnOpen, whichever comes first; the flag keeps the
// handlers from being set again.
void UIBattleFieldFlagInfoPopup::Init() {
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    _buttonClose->ReplaceOnClick(this, [this] { OnBackBtnClick(); });
    // The handler reads the region and the field at the click, so setting it once serves whichever
    // flag the popup shows later.
    _buttonAttack->ReplaceOnClick(this, [this] {
        (void)UIManagedPanel::Get<UIEnemyCharacterInfoPopup>()->OnClickBattleFieldFlagAttack(
            _region, _isWorldBattleField);
        OnBackBtnClick();
    });
    _buttonGiveingUp->ReplaceOnClick(this, [this] { OnClickGiveingUp(); });
    _buttonRecord->ReplaceOnClick(this, [this] {
        UIFlagBattleRecordListPopup::Open(_region, _isWorldBattleField);
        OnBackBtnClick();
    });
    _uiButtonRest->TargetButton()->ReplaceOnClick(
        this, [] { UINoticeManager::ShowDefaultNotice(ATTACKER_RESTING_TEXT); });
    _uiButtonDefensiveLeader->TargetButton()->ReplaceOnClick(this, [this] { OnClickDefenseOrder(); });
}

// Picks the cache by field. Callers copy the pointer, which keeps the status alive while they draw
// even if a reload puts another in the cache.
const std::shared_ptr<BattleField::FlagUserStatusCache>& UIBattleFieldFlagInfoPopup::MyStatus() const {
    return _isWorldBattleField ? *WorldBattleField::FlagMyStatusCache : *BattleField::FlagMyStatusCache;
}

// A holder without marks counts as none. SetHolder dereferences both the holder and its marks
// unchecked, so it may run only after this returned true.
bool UIBattleFieldFlagInfoPopup::HasHolder() const {
    const std::optional<vantel::BattleFieldFlagShockTroopDto>& holder = _flagDetailData.shockTroopInfo;
    return holder && holder->shockTroopMarks;
}

bool UIBattleFieldFlagInfoPopup::IsMyFlag() const {
    const std::optional<vantel::BattleFieldFlagShockTroopDto>& holder = _flagDetailData.shockTroopInfo;
    return holder && holder->shockTroopId == QXVantelManager::Instance().ShockTroopId();
}

bool UIBattleFieldFlagInfoPopup::HasOwnRow() const {
    const int me = QXVantelManager::Instance().CharacterId();
    return std::ranges::any_of(_flagDetailData.defenderStatus,
                               [me](const vantel::BattleFieldFlagDefenderStatusDto& defender) {
                                   return defender.defenderCharacterId == me;
                               });
}

// False means refused: the map has been asked to open again, the notice is shown, and a popup that
// was already showing is closed. OpenAsync relies on it to push nothing; ReloadStale and the
// defense order ignore it.
Task<bool> UIBattleFieldFlagInfoPopup::AsyncRefreshUI() {
    const InputLock lock(true);
    const vantel::ResponseGetBattleFieldFlagDetail answer =
        _isWorldBattleField
            ? co_await WorldBattleField::AsyncGetWorldBattleFieldFlagDetail(WorldFlagGroupId(), _region)
            : co_await BattleField::AsyncGetBattleFieldFlagDetail(_region);
    if (!answer.IsSuccess()) {
        ReopenMap();
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        // The first load has pushed nothing to take back.
        if (GetNode().ActiveSelf()) {
            OnBackBtnClick();
        }
        co_return false;
    }
    ShowDetail(_region, _isWorldBattleField, answer);
    co_return true;
}

void UIBattleFieldFlagInfoPopup::ShowDetail(int region, bool isWorldBattleField,
                                            vantel::ResponseGetBattleFieldFlagDetail detail) {
    _region = region;
    _isWorldBattleField = isWorldBattleField;
    Init();
    _flagDetailData = std::move(detail);
    RefreshUI();
}

void UIBattleFieldFlagInfoPopup::ReopenMap() const {
    if (_isWorldBattleField) {
        BattleHud::OpenWorldBattleFieldPanel(false, false);
        return;
    }
    UIManagedPanel::Get<UIBattleFieldPanel>()->Open(false, false);
}

// The order of the two tests matters: TryBegin marks a reload as running, and ReloadStale is what
// ends it. Asked first, it would leave that mark standing for a popup outside the panel stack, and
// later run-outs would start nothing.
void UIBattleFieldFlagInfoPopup::ReloadLater() {
    if (UIPanelStackManager::Instance().Contains(*this) && staleReload.TryBegin()) {
        (void)ReloadStale();
    }
}

Task<> UIBattleFieldFlagInfoPopup::ReloadStale() {
    // Held for the whole reload, so a refused answer ends it as well. While one of the player's
    // own waits stays run out, the pauses between reloads grow from 1 second to 2, 4, 8, 16 and
    // 32, and then stay at 60.
    const StaleReload::Running reloading(staleReload);
    co_await AsyncRefreshUI();
}

void UIBattleFieldFlagInfoPopup::OpenRewards(bool isAttacker) {
    _buttonRewardItem->ReplaceOnClick(
        this, [isAttacker] { UIManagedPanel::Get<UIBattleFieldRewardInfoPopup>()->Open(isAttacker); });
}

// Starts from the look of a flag without a holder, then lets SetHolder and SetMyState overwrite
// it, so that rows beyond a shorter defender list, for one, do not stay behind. SetMyState comes
// second because it has the last word on the attack button, which rest hides.
void UIBattleFieldFlagInfoPopup::RefreshUI() {
    flagMarkBackground->GetNode().SetActive(false);
    _textShockTroopName->SetText(Localization::Dev(NO_HOLDER_TEXT));
    for (const Ref<ViewFlagInfoUserSlot>& row : _viewFlagInfoUserSlots) {
        row->SetActive(false);
    }
    _textShockTroopTitle->SetText(Localization::Dev(TITLE_TEXT, UIBattleFieldPanel::RegionName(_region)));
    _buttonAttack->GetNode().SetActive(false);
    _buttonGiveingUp->GetNode().SetActive(false);
    OpenRewards(false);
    if (HasHolder()) {
        SetHolder();
    }
    SetMyState();
    // The old loop is cancelled before the next starts; otherwise a reload would add one more loop
    // ticking on the same labels.
    StopTimer();
    _timerCts = CancellationSource::Linked({});
    (void)MyStateTimer(_timerCts->Token());
}

// Redraws the player's part from the cache, without a request; the holder and the defender rows
// keep what the last detail gave.
void UIBattleFieldFlagInfoPopup::Redraw() {
    SetMyState();
}

void UIBattleFieldFlagInfoPopup::SetHolder() {
    const vantel::BattleFieldFlagShockTroopDto& holder = *_flagDetailData.shockTroopInfo;
    const bool myFlag = IsMyFlag();
    OpenRewards(!myFlag);
    _buttonAttack->GetNode().SetActive(!myFlag);
    _buttonGiveingUp->GetNode().SetActive(myFlag && CanGiveUp());
    _viewShockTroopFlag->SetUI(*holder.shockTroopMarks);
    _textShockTroopName->SetText(_isWorldBattleField ? KvUtill::GetNicknameWithServerId(
                                                           holder.shockTroopName, holder.languageDivisionId)
                                                     : holder.shockTroopName);
    // The shorter of the two bounds the loop: 5 defenders over 3 rows show the first 3, and 2
    // defenders leave the third row hidden.
    const size_t shown = std::min(_flagDetailData.defenderStatus.size(), _viewFlagInfoUserSlots.size());
    for (size_t index = 0; index < shown; ++index) {
        SetDefender(*_viewFlagInfoUserSlots[index], static_cast<int>(index),
                    _flagDetailData.defenderStatus[index]);
    }
}

void UIBattleFieldFlagInfoPopup::SetDefender(ViewFlagInfoUserSlot& row, int index,
                                             const vantel::BattleFieldFlagDefenderStatusDto& defender) {
    FlagInfoUserRows::FillDefender(row, index, defender, [this] { ReloadLater(); });
    // Cleared first, because a row is reused and its last opponent may be gone; an attacker id of
    // 0 also counts as no opponent.
    FlagInfoUserRows::ClearOpponent(row);
    if (defender.opponent && defender.opponent->attackerCharacterId >= NO_ATTACKER) {
        FlagInfoUserRows::FillOpponent(row, *defender.opponent, [this] { ReloadLater(); });
    }
}

// Sets the idle look first and then changes what the state calls for, so with no state the idle
// texts stay and a flag held by others can still be attacked.
void UIBattleFieldFlagInfoPopup::SetMyState() {
    _goAttackDebuff->SetActive(false);
    _goDefenseDebuff->SetActive(false);
    _textDefenseText->SetText(Localization::Dev(NOT_DEFENDING_TEXT));
    _textAttackText->SetText(Localization::Dev(READY_TO_ATTACK_TEXT));
    const bool myFlag = IsMyFlag();
    // A region left without a holder, as a refresh can find it, has nobody to attack.
    const bool attackable = HasHolder() && !myFlag;
    _uiButtonRest->GetNode().SetActive(false);
    _uiButtonRest->DoClick(false);
    _buttonAttack->GetNode().SetActive(attackable);
    _uiButtonDefensiveLeader->GetNode().SetActive(myFlag && HasOwnRow());
    _uiButtonDefensiveLeader->DoClick(false);
    const std::shared_ptr<FlagStatus> status = MyStatus();
    const OwnState state = ReadOwnState(status);
    if (!state.hasData) {
        return;
    }
    if (state.hasDefender) {
        if (state.region >= 0) {
            _textDefenseText->SetText(
                Localization::Dev(DEFENDING_TEXT, UIBattleFieldPanel::RegionName(state.region)));
        }
        _goDefenseDebuff->SetActive(state.defenderDebuffCount > 0);
        _textDefenseDebuffCount->SetText(std::to_string(state.defenderDebuffCount));
    }
    _goAttackDebuff->SetActive(state.attackerDebuffCount > 0);
    _textAttackDebuffCount->SetText(std::to_string(state.attackerDebuffCount));
    // The rest and attack buttons exclude each other: a resting attacker sees the rest button in
    // place of the attack button, and one who also waits for revival sees neither.
    _uiButtonRest->GetNode().SetActive(attackable && state.isInRest && !state.isWaitRevival);
    _buttonAttack->GetNode().SetActive(attackable && !state.isInRest);
    _uiButtonDefensiveLeader->DoClick(CanRaiseOrder(state));
    _goDefensiveLeaderRemainTIme->SetActive(IsAboveZero(status->LeftTimeUntilLastIncreasingOrder()));
    // The idle texts and looks above give way to any wait still running, as between two ticks.
    (void)DrawCountdowns(status);
}

// Draws before the first wait, so the countdowns appear at once, and fetches the status anew at
// each tick to pick up a replaced one. It ends on cancellation or when the player has no state;
// RefreshUI starts the next one.
Task<> UIBattleFieldFlagInfoPopup::MyStateTimer(CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        const std::shared_ptr<FlagStatus> status = MyStatus();
        if (!ReadOwnState(status).hasData) {
            co_return;
        }
        if (DrawCountdowns(status)) {
            ReloadLater();
        } else {
            staleReload.Reset();
        }
        co_await DelayRealtime(TICK_SECONDS, token);
    }
}

// Returns true when a drawn wait has gone below zero, which means the status still reports a state
// whose time is over. MyStateTimer turns that into a reload; SetMyState uses the drawing alone.
bool UIBattleFieldFlagInfoPopup::DrawCountdowns(const std::shared_ptr<FlagStatus>& status) {
    const OwnState state = ReadOwnState(status);
    if (!state.hasData) {
        return false;
    }
    bool runOut = false;
    // A wait is drawn when the state reports it or time is left. Reported with -2 seconds left, it
    // is drawn and counts as run out; not reported, -2 leaves the label alone, and 5 seconds left
    // are drawn without a run-out.
    const auto tick = [&runOut](bool shows, TimeSpan left, Text& label, std::string text) {
        if (!shows && !IsAboveZero(left)) {
            return;
        }
        label.SetText(std::move(text));
        runOut = runOut || HasRunOut(left);
    };
    const TimeSpan birth = status->LeftTimeUntilBirth();
    tick(state.isWaitRevival, birth, *_textDefenseText,
         Localization::Dev(BACK_IN_TEXT, CommonUI::TimeToStringHHMMSS(birth)));
    const TimeSpan attack = status->LeftTimeUntilAttackPossible();
    tick(state.waitsToAttack, attack, *_textAttackText,
         Localization::Dev(BACK_IN_TEXT, CommonUI::TimeToStringHHMMSS(attack)));
    const TimeSpan defenderDebuff = status->LeftTimeUntilDefenderDebuffDecreas();
    tick(state.defenderDebuffCount > 0, defenderDebuff, *_textDefenseRemainTime,
         CommonUI::TimeToStringCountdown(defenderDebuff));
    const TimeSpan attackerDebuff = status->LeftTimeUntilAttackerDebuffDecreas();
    tick(state.attackerDebuffCount > 0, attackerDebuff, *_textAttackRemainTime,
         CommonUI::TimeToStringCountdown(attackerDebuff));
    const TimeSpan rest = status->LeftTimeUntilResEnd();
    tick(state.isInRest, rest, *_textRestRemainTIme, CommonUI::TimeToStringCountdown(rest));
    // The order cool-down does not feed the result, so its end changes the button and asks for no
    // reload.
    TickOrderCoolDown(*status, CanRaiseOrder(state));
    return runOut;
}

void UIBattleFieldFlagInfoPopup::TickOrderCoolDown(const FlagStatus& status, bool canRaiseOrder) {
    const TimeSpan left = status.LeftTimeUntilLastIncreasingOrder();
    // With 1.5 seconds left the countdown shows; with 0.8 it is gone, while OnClickDefenseOrder
    // still refuses.
    const bool coolingDown = left > TimeSpan::FromSeconds(ORDER_COOL_DOWN_SHOWN_ABOVE_SECONDS);
    _uiButtonDefensiveLeader->DoClick(!coolingDown && canRaiseOrder);
    _goDefensiveLeaderRemainTIme->SetActive(coolingDown);
    if (coolingDown) {
        _textDefensiveLeaderRemainTIme->SetText(CommonUI::TimeToStringCountdown(left));
    }
}

void UIBattleFieldFlagInfoPopup::StopTimer() {
    CtsHelper::CancelAndDispose(std::move(_timerCts));
    _timerCts.reset();
}

void UIBattleFieldFlagInfoPopup::OnClickGiveingUp() {
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(GIVE_UP_CONFIRM_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = [this] { (void)AsyncBattleFieldFlagCancel(); }});
}

Task<> UIBattleFieldFlagInfoPopup::AsyncBattleFieldFlagCancel() {
    const InputLock lock(true);
    const vantel::ResponseBase answer = _isWorldBattleField
                                            ? co_await WorldBattleField::AsyncWorldBattleFieldFlagCancel()
                                            : co_await BattleField::AsyncBattleFieldFlagCancel();
    // Reached on a refusal too: the map comes back and the popup closes either way, and just the
    // notice differs.
    ReopenMap();
    ShowGiveUpAnswer(answer);
    OnBackBtnClick();
}

void UIBattleFieldFlagInfoPopup::OnClickDefenseOrder() {
    const std::shared_ptr<FlagStatus> status = MyStatus();
    // Rest and the wait for revival share this notice, and it comes ahead of the cool-down's.
    if (!CanRaiseOrder(ReadOwnState(status))) {
        UINoticeManager::ShowDefaultNotice(WAITING_REVIVAL_TEXT);
        return;
    }
    if (status && IsAboveZero(status->LeftTimeUntilLastIncreasingOrder())) {
        UINoticeManager::ShowDefaultNotice(ORDER_COOL_DOWN_TEXT);
        return;
    }
    (void)AsyncBattleFieldFlagDefenseOrder();
}

Task<> UIBattleFieldFlagInfoPopup::AsyncBattleFieldFlagDefenseOrder() {
    const InputLock lock(true);
    const vantel::ResponseGetBattleFieldFlagDetail answer =
        _isWorldBattleField
            ? co_await WorldBattleField::AsyncWorldBattleFieldFlagDefenseOrder(WorldFlagGroupId())
            : co_await BattleField::AsyncBattleFieldFlagDefenseOrder();
    if (!answer.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(answer.successCode == ORDER_REFUSED_CODE ? WAITING_REVIVAL_TEXT
                                                                                    : REFUSED_TEXT);
    }
    // Runs after a refusal too. The order's own answer serves for its code alone; what is drawn
    // comes from this load.
    co_await AsyncRefreshUI();
}

}  // namespace ember
