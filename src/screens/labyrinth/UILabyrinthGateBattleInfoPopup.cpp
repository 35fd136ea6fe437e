/*
 * Shows one gate's defenders with their opponents, and lets the player join the defence, give the
 * defence order, attack, or spend elixirs on a wait. AsyncRefreshUI fetches the gate's detail into
 * _gateDetailData, and RefreshUI draws everything from it and from the player's shared status,
 * then restarts the one-second timer. The join, order and elixir actions finish with the same
 * reload, so the screen follows the server's answer and not a local guess. The timer moves the
 * countdowns between answers and asks for a reload once one has run out.
 */
#include "screens/labyrinth/UILabyrinthGateBattleInfoPopup.h"

#include <algorithm>
#include <string>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/texts/NumberTexts.h"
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
#include "player/models/labyrinth/Labyrinth.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/demon_town/UIUseTimeItemPopup.h"
#include "screens/labyrinth/ExpeditionSoulSlots.h"
#include "screens/labyrinth/FlagInfoUserRows.h"
#include "screens/labyrinth/LabyrinthStateLines.h"
#include "screens/labyrinth/ViewFlagInfoUserSlot.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "screens/profiles/ViewProfileSlot.h"
#include "session/QXVantelManager.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/tasks/CtsHelper.h"

namespace ember {
namespace {

constexpr TextId REFUSED_TEXT{11375};
constexpr TextId ATTACKER_RESTING_TEXT{21435};
constexpr TextId WAITING_REVIVAL_TEXT{21454};
constexpr TextId ORDER_COOL_DOWN_TEXT{21455};
constexpr TextId ELIXIR_TIME_TEXT{22046};
constexpr TextId ELIXIR_MAX_TIME_TEXT{22047};
constexpr TextId NOTHING_TO_REVIVE_TEXT{22049};
constexpr TextId JOIN_CONFIRM_TEXT{22081};
constexpr TextId LEAVE_CONFIRM_TEXT{22082};
constexpr TextId ATTACK_CONFIRM_TEXT{22083};
constexpr TextId USED_TEXT{22088};
constexpr TextId TITLE_TEXT{22109};
constexpr TextId DEFENDING_OTHER_GATE_TEXT{31977};
constexpr const char* GATE_FORMAT = "G{0}";
constexpr double TICK_SECONDS = 1;
constexpr int ONE_ELIXIR = 1;
constexpr int NO_ATTACKER = 1;  // Attacker ids below this are nobody.

// The pointer can be null, so callers check HasUserStatus first. It is read anew at each use and
// not kept, since the model may put another status in its place.
const std::shared_ptr<Player::StatusCache>& UserStatus() {
    return *Player::Labyrinth::LastStatusCache;
}

bool HasUserStatus() {
    return UserStatus() && UserStatus()->HasData();
}

bool IsUseAtOnce() {
    return UserInfoManager::Instance().Flags().IsGateBattleUseItem();
}

/// A countdown that has run out: the answer it showed is stale.
bool HasRunOut(TimeSpan left) {
    // Exactly zero does not count yet: a countdown at 0 seconds is shown for one more pass, and
    // one at -1 has run out.
    return left < TimeSpan::Zero();
}

}  // namespace

REGISTER_COMPONENT(UILabyrinthGateBattleInfoPopup);

void UILabyrinthGateBattleInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_buttonClose", _buttonClose);
    b("_uiButtonRest", _uiButtonRest);
    b("_textRestRemainTIme", _textRestRemainTIme);
    b("_buttonAttack", _buttonAttack);
    b("_buttonDefendEnter", _buttonDefendEnter);
    b("_buttonDefendCancel", _buttonDefendCancel);
    b("_uiButtonDefensiveLeader", _uiButtonDefensiveLeader);
    b("_textDefensiveLeaderRemainTIme", _textDefensiveLeaderRemainTIme);
    b("_goDefensiveLeaderRemainTIme", _goDefensiveLeaderRemainTIme);
    b("_goEmptyList", _goEmptyList);
    b("_reuseScrollView", _reuseScrollView);
    b("_viewLabyrinthUseItemSlots", _viewLabyrinthUseItemSlots);
    b("_goCheckUseItem", _goCheckUseItem);
    b("_buttonCheckUseItem", _buttonCheckUseItem);
    gateState.Bind(b);
    b("_textTitle", _textTitle);
}

// The gate must be set first, because the reload asks for its id. The handlers from Init read
// _gateCache when they run, so they act on the gate opened last.
void UILabyrinthGateBattleInfoPopup::Open(std::shared_ptr<Player::LabyrinthGateCache> gateCache) {
    _gateCache = std::move(gateCache);
    Init();
    (void)AsyncRefreshUI(true);
}

void UILabyrinthGateBattleInfoPopup::Init() {
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    _buttonClose->clicked.Clear();
    _buttonClose->SetOnClick(this, [this] { OnBackBtnClick(); });
    _buttonDefendEnter->clicked.Clear();
    _buttonDefendEnter->SetOnClick(
        this, [this] { Confirm(JOIN_CONFIRM_TEXT, [this] { OnClickGateBattleDefenseJoin(); }); });
    _buttonAttack->clicked.Clear();
    // Nothing happens until the player confirms. The attack is then started without waiting for
    // its result, and the popup takes the back button's path at once.
    _buttonAttack->SetOnClick(this, [this] {
        Confirm(ATTACK_CONFIRM_TEXT, [this] {
            (void)UIManagedPanel::Get<UIEnemyCharacterInfoPopup>()->OnClickDemonTownGateBattleAttack(
                _gateCache->GateId(), true);
            OnBackBtnClick();
        });
    });
    _buttonDefendCancel->clicked.Clear();
    _buttonDefendCancel->SetOnClick(
        this, [this] { Confirm(LEAVE_CONFIRM_TEXT, [this] { (void)AsyncGateBattleDefenseCancel(); }); });
    Button& rest = *_uiButtonRest->TargetButton();
    rest.clicked.Clear();
    rest.SetOnClick(this, [] { UINoticeManager::ShowDefaultNotice(ATTACKER_RESTING_TEXT); });
    Button& order = *_uiButtonDefensiveLeader->TargetButton();
    order.clicked.Clear();
    order.SetOnClick(this, [this] { OnClickDefenseOrder(); });
    _buttonCheckUseItem->clicked.Clear();
    // The choice lives in the player's flags and not in the popup, so the mark is drawn again from
    // there after the switch.
    _buttonCheckUseItem->SetOnClick(this, [this] {
        UserInfoManager::Instance().Flags().SetIsGateBattleUseItem(!IsUseAtOnce());
        ShowCheckMark();
    });
    _reuseScrollView->Init<ViewFlagInfoUserSlot>(this, &UILabyrinthGateBattleInfoPopup::OnUpdateUserSlotItem,
                                                 &UILabyrinthGateBattleInfoPopup::OnGetUserSlotItemCount);
    _reuseScrollView->Refresh(true);
}

// Wraps an action in a question that names the gate's server and number. The action hangs on the
// left button alone.
void UILabyrinthGateBattleInfoPopup::Confirm(TextId textId, std::function<void()> onConfirm) {
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(textId, std::to_string(_gateCache->LanguageDivisionServerId()),
                          _gateCache->GateNumber()),
        BtnType::TWO_BTN, {.onLeftClick = std::move(onConfirm)});
}

// A loop left running would go on reloading a closed sheet.
void UILabyrinthGateBattleInfoPopup::OnClose() {
    StopTimer();
}

// Gives true when the new detail was drawn and false when the server refused. The lock lasts until
// the coroutine ends, whichever way that is.
Task<bool> UILabyrinthGateBattleInfoPopup::AsyncRefreshUI(bool isOpen) {
    const InputLock lock(true);
    const vantel::ResponseGetDemonTownGateBattleDetail answer =
        co_await Player::Labyrinth::AsyncGetDemonTownGateBattleDetail(_gateCache->GateId());
    if (!answer.IsSuccess()) {
        // The first load says so and opens nothing; an open sheet with a stale gate goes.
        if (isOpen) {
            UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        } else {
            CloseWithAbove();
        }
        co_return false;
    }
    // Stored before the panel is pushed and drawn, because the list callbacks and IsMyDefense read
    // it. A refusal leaves the former detail in place.
    _gateDetailData = answer;
    if (isOpen) {
        // Reloads skip this, as the panel already stands on the stack.
        UIPanelStackManager::Instance().PushPanel(this);
    }
    RefreshUI();
    co_return true;
}

// Goes by the defenders in the last answer, so a join counts here only after the reload that
// follows it.
bool UILabyrinthGateBattleInfoPopup::IsMyDefense() const {
    const int64_t me = QXVantelManager::Instance().CharacterId();
    return std::ranges::any_of(_gateDetailData.defenderStatus,
                               [me](const vantel::DemonTownLabyrinthDefenderStatusDto& defender) {
                                   return defender.defenderCharacterId == me;
                               });
}

void UILabyrinthGateBattleInfoPopup::RefreshUI() {
    SetMyState();
    _textTitle->SetText(Localization::Dev(
        TITLE_TEXT, GameExtensions::ToServerFormString(_gateCache->LanguageDivisionServerId()),
        _gateCache->GateNumber()));
    _reuseScrollView->Refresh(false);
    _goEmptyList->SetActive(_gateDetailData.defenderStatus.empty());
    SetButtons();
    // Ends the loop of the former draw, which may be the very one that asked for this reload. The
    // new loop starts with its reload flag off, and that keeps the requests a second apart.
    StopTimer();
    _timerCts = CancellationSource::Linked({});
    (void)MyStateTimer(_timerCts->Token());
    ShowCheckMark();
    SetUseItemSlots();
}

// Redraws what depends on the player's flag and items, with no request to the server and without
// touching the defenders or the timer.
void UILabyrinthGateBattleInfoPopup::Redraw() {
    ShowCheckMark();
    SetUseItemSlots();
}

void UILabyrinthGateBattleInfoPopup::SetMyState() {
    gateState.Show(*_gateCache);
}

// Own gate or not, then defending or resting, picks exactly one of join, order, rest and attack.
// On the player's own gate a defender gets the order button and anyone else the join button; on
// another gate a resting player gets the rest button.
void UILabyrinthGateBattleInfoPopup::SetButtons() {
    const bool ownGate = IsOwnGate(*_gateCache);
    const bool defending = IsMyDefense();
    // With no status the player counts as not resting, so another server's gate offers the attack.
    const bool resting = HasUserStatus() && UserStatus()->IsInRest();
    _buttonDefendEnter->GetNode().SetActive(ownGate && !defending);
    _buttonDefendCancel->GetNode().SetActive(false);
    _uiButtonDefensiveLeader->GetNode().SetActive(ownGate && defending);
    _uiButtonRest->DoClick(false);
    _uiButtonRest->GetNode().SetActive(!ownGate && resting);
    _buttonAttack->GetNode().SetActive(!ownGate && !resting);
}

void UILabyrinthGateBattleInfoPopup::ShowCheckMark() {
    _goCheckUseItem->SetActive(IsUseAtOnce());
}

void UILabyrinthGateBattleInfoPopup::SetUseItemSlots() {
    // The shorter list sets the limit: with three slots and two keys the third slot is left as it
    // is.
    const size_t count = std::min(_viewLabyrinthUseItemSlots.size(), _useCurrencyKey.size());
    for (size_t index = 0; index < count; ++index) {
        ViewLabyrinthUseItemSlot& slot = *_viewLabyrinthUseItemSlots[index];
        const int itemId = _useCurrencyKey[index];
        // A negative id marks a slot without an item. It gets the cross and an empty handler, and
        // the item lookups below are skipped.
        if (itemId < 0) {
            slot.SetTextCount("").SetActiveXIcon(true).SetOnClickUseItem({});
            slot.ImageIcon().GetNode().SetActive(false);
            continue;
        }
        const int64_t held = UserInfoManager::Instance().Items().GetItemCount(itemId).ToInt64();
        // An item the player has run out of looks like an empty slot: no count, no icon, the cross
        // shown and nothing to click.
        const bool usable = held > 0;
        // An id that the table does not know leaves the slot's former sprite in place.
        if (const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(itemId)) {
            ResourceManager::SetSprite(&slot.ImageIcon(), ResourceType::ATLAS_PUBLIC, item->ResName);
        }
        slot.SetTextCount(usable ? std::to_string(held) : "").SetActiveXIcon(!usable);
        slot.ImageIcon().GetNode().SetActive(usable);
        slot.SetOnClickUseItem(usable ? std::function<void()>([this, itemId] { OnClickUseitem(itemId); })
                                      : std::function<void()>{});
    }
}

int UILabyrinthGateBattleInfoPopup::OnGetUserSlotItemCount() const {
    return static_cast<int>(_gateDetailData.defenderStatus.size());
}

void UILabyrinthGateBattleInfoPopup::OnUpdateUserSlotItem(int index, ViewFlagInfoUserSlot& view) {
    // An index outside the last answer leaves the view untouched.
    if (index < 0 || index >= OnGetUserSlotItemCount()) {
        return;
    }
    const vantel::DemonTownLabyrinthDefenderStatusDto& defender =
        _gateDetailData.defenderStatus[static_cast<size_t>(index)];
    FlagInfoUserRows::FillDefender(view, index, defender, [this] { ReloadLater(); });
    SetOpponent(view, defender.opponent);
}

void UILabyrinthGateBattleInfoPopup::SetOpponent(
    ViewFlagInfoUserSlot& view, const vantel::DemonTownLabyrinthAttackerStatusDto& opponent) {
    // Clearing comes first, so a reused row cannot keep the opponent of the defender it showed
    // before.
    FlagInfoUserRows::ClearOpponent(view);
    if (opponent.attackerCharacterId < NO_ATTACKER) {
        return;
    }
    FlagInfoUserRows::FillOpponent(view, opponent, [this] { ReloadLater(); });
}

// Starts the reload without waiting for it, so the row callbacks and the timer carry on at once.
void UILabyrinthGateBattleInfoPopup::ReloadLater() {
    (void)AsyncRefreshUI(false);
}

void UILabyrinthGateBattleInfoPopup::OnClickGateBattleDefenseJoin() {
    // Waiting for revival is tested first, so that notice wins even if the status also names a
    // gate.
    if (HasUserStatus() && UserStatus()->IsWaitRevival()) {
        UINoticeManager::ShowDefaultNotice(WAITING_REVIVAL_TEXT);
        return;
    }
    // A negative gate id means that the player defends nowhere; gate id 0 is a real gate here.
    // With no status at all the join is sent and the server decides.
    if (!HasUserStatus() || UserStatus()->DefenderStatus().gateId < 0) {
        (void)AsyncGateBattleDefenseJoin();
        return;
    }
    // Names the gate that holds the player: gate number 3 reads G3.
    UINoticeManager::ShowDefaultNotice(
        Localization::Dev(DEFENDING_OTHER_GATE_TEXT, Format(GATE_FORMAT, UserStatus()->GateNumber())));
}

// The lock spans both calls, leaving no gap for a tap between the join and the reload. The reload
// runs whatever the join's answer was, and it is what swaps the join button for the order button.
Task<> UILabyrinthGateBattleInfoPopup::AsyncGateBattleDefenseJoin() {
    const InputLock lock(true);
    co_await Player::Labyrinth::AsyncDemonTownGateBattleDefenseJoin(_gateCache, true);
    co_await AsyncRefreshUI(false);
}

// Leaves the defence at once; the question to the player is asked by the button handler in Init,
// which starts the same coroutine itself.
void UILabyrinthGateBattleInfoPopup::OnClickGateBattleDefenseCancel() {
    (void)AsyncGateBattleDefenseCancel();
}

Task<> UILabyrinthGateBattleInfoPopup::AsyncGateBattleDefenseCancel() {
    const InputLock lock(true);
    co_await Player::Labyrinth::AsyncDemonTownGateBattleDefenseCancel(_gateCache, true);
    co_await AsyncRefreshUI(false);
}

void UILabyrinthGateBattleInfoPopup::OnClickDefenseOrder() {
    // The same test as in TickOrderCoolDown, made again at the tap because the button is updated
    // just once a second. Without a status the order goes to the server.
    if (HasUserStatus() && UserStatus()->LeftTimeUntilLastIncreasingOrder() > TimeSpan::Zero()) {
        UINoticeManager::ShowDefaultNotice(ORDER_COOL_DOWN_TEXT);
        return;
    }
    (void)AsyncGateBattleDefenseOrder();
}

Task<> UILabyrinthGateBattleInfoPopup::AsyncGateBattleDefenseOrder() {
    const InputLock lock(true);
    // A refusal is told by the model in its own words; none of them is a revival.
    co_await Player::Labyrinth::AsyncDemonTownGateBattleDefenseOrder(_gateCache->GateId());
    co_await AsyncRefreshUI(false);
}

// Must split the gates as HasWaitToCut does, or the elixir would be sent for a different wait from
// the one that was checked.
int UILabyrinthGateBattleInfoPopup::TargetType() const {
    return IsOwnGate(*_gateCache) ? TARGET_DEFENDER : TARGET_ATTACKER;
}

// Tells whether there is a wait that an elixir can shorten, and sets left in every case. On the
// own gate that is the wait for revival, elsewhere the wait for the next attack. True does not
// promise time left: with left at -3 seconds and the status still waiting for revival the answer
// is true, so the caller has to test left itself.
bool UILabyrinthGateBattleInfoPopup::HasWaitToCut(TimeSpan& left) const {
    if (!HasUserStatus()) {
        left = TimeSpan::Zero();
        return false;
    }
    const Player::StatusCache& status = *UserStatus();
    if (IsOwnGate(*_gateCache)) {
        left = status.LeftTimeUntilBirth();
        return left > TimeSpan::Zero() || status.IsWaitRevival();
    }
    left = status.LeftTimeUntilAttackPossible();
    return left > TimeSpan::Zero() || !status.CanAttack();
}

void UILabyrinthGateBattleInfoPopup::OnClickUseitem(int itemId) {
    TimeSpan left;
    // Taken before the branches, since both ways of using an elixir need to know whether there is
    // a wait.
    const bool waiting = HasWaitToCut(left);
    const int targetType = TargetType();
    // With the flag on, one elixir is spent straight away and the count popup is skipped.
    if (IsUseAtOnce()) {
        if (waiting) {
            (void)TryResurrectionElixirAsync(ONE_ELIXIR, targetType);
        } else {
            UINoticeManager::ShowDefaultNotice(NOTHING_TO_REVIVE_TEXT);
        }
        return;
    }
    if (itemId != RESURRECTION_ELIXIR_ITEM_ID) {
        return;
    }
    if (!waiting) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_REVIVE_TEXT);
        return;
    }
    // Keeps the target found at the tap, so the count confirmed later applies to the wait the
    // player was looking at.
    const auto use = [this, targetType](int count) { UseResurrectionElixir(count, targetType); };
    UIUseTimeItemPopup& counts = *UIManagedPanel::Get<UIUseTimeItemPopup>();
    if (left <= TimeSpan::Zero()) {
        // The server still counts a wait whose time has passed: nothing to count down.
        counts.Open(RESURRECTION_ELIXIR_ITEM_ID, 0, ELIXIR_TIME_TEXT, ELIXIR_MAX_TIME_TEXT, use);
        return;
    }
    // The popup takes an end time and not a duration: 90 seconds left at 12:00:00 becomes
    // 12:01:30.
    counts.OpenUntil(RESURRECTION_ELIXIR_ITEM_ID, TimeManager::ServerTimeKstNow() + left, ELIXIR_TIME_TEXT,
                     ELIXIR_MAX_TIME_TEXT, NOTHING_TO_REVIVE_TEXT, use);
}

void UILabyrinthGateBattleInfoPopup::UseResurrectionElixir(int useCount, int targetType) {
    (void)TryResurrectionElixirAsync(useCount, targetType);
}

Task<> UILabyrinthGateBattleInfoPopup::TryResurrectionElixirAsync(int useCount, int targetType) {
    const InputLock lock(true);
    const vantel::ResponseBase answer =
        co_await Player::Labyrinth::AsyncUseResurrectionElixir(useCount, targetType, true);
    // The player's items go down only once the server has agreed: two used out of five leave
    // three. This has to come before the reload, which draws the item slots again and would
    // otherwise show the old count.
    if (answer.IsSuccess()) {
        UserInfoManager::Instance().Items().UseItem(RESURRECTION_ELIXIR_ITEM_ID, Decimal(useCount),
                                                    LogSourceType::demon_town_labyrinth_resurrection_elixir);
        UINoticeManager::ShowDefaultNotice(USED_TEXT);
    }
    co_await AsyncRefreshUI(false);
}

// Runs one pass a second until its token is cancelled by StopTimer, on closing or when RefreshUI
// starts a successor.
Task<> UILabyrinthGateBattleInfoPopup::MyStateTimer(CancellationToken token) {
    const StateTimerViews views = gateState.lines.Timers();
    // As on the gate's sheet: a countdown that has run out reloads only from the second pass, so a server
    // that still reports it keeps the reloads a second apart.
    bool reloads = false;
    while (!token.IsCancellationRequested()) {
        bool passed = false;
        // The status is looked up on every pass, as a reload may have changed it or ended the
        // rest.
        if (HasUserStatus() && UserStatus()->IsInRest()) {
            const TimeSpan left = UserStatus()->LeftTimeUntilRestEnd();
            _textRestRemainTIme->SetText(CommonUI::TimeToStringMMSS(left));
            passed = HasRunOut(left);
        }
        TickOrderCoolDown();
        // The call stands left of the || so that it always runs. The other way round, a rest that
        // has run out would keep the state lines from being updated on that pass.
        passed = TickStateLines(views) || passed;
        // The loop does not leave here: a reload that succeeds cancels it through RefreshUI, and
        // one that is refused closes the sheet. With a countdown already at -1 when the timer
        // starts, the first pass only draws and the second asks.
        if (passed && reloads) {
            ReloadLater();
        }
        reloads = true;
        co_await DelayRealtime(TICK_SECONDS, token);
    }
}

// Runs on every pass, so the order button comes back by itself when the cool-down ends, with no
// answer needed from the server. A missing status counts as no cool-down.
void UILabyrinthGateBattleInfoPopup::TickOrderCoolDown() {
    const TimeSpan left =
        HasUserStatus() ? UserStatus()->LeftTimeUntilLastIncreasingOrder() : TimeSpan::Zero();
    const bool coolingDown = left > TimeSpan::Zero();
    _uiButtonDefensiveLeader->DoClick(!coolingDown);
    _goDefensiveLeaderRemainTIme->SetActive(coolingDown);
    if (coolingDown) {
        _textDefensiveLeaderRemainTIme->SetText(CommonUI::TimeToStringMMSS(left));
    }
}

// Cancelling ends the loop at its next check of the token. The reset then empties the optional, so
// a repeated call finds no timer to cancel.
void UILabyrinthGateBattleInfoPopup::StopTimer() {
    CtsHelper::CancelAndDispose(std::move(_timerCts));
    _timerCts.reset();
}

}  // namespace ember
