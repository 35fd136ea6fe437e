/*
 * Shows the player's invite code and a track of rewards, all drawn from one status read through
 * the backend. Each opening starts in a loading state, and CheckStatusAndInit swaps it for the
 * content once the answer is stored in the panel's fields. The list's rows, the receive button and
 * its red dot are then worked out from those fields, the last received id and the invited count.
 * Linking a friend's code ends in a new status read, while a receipt updates the fields from its
 * own answer and ticks the rows one by one before redrawing. A row's id in the track is also its
 * index in the list.
 */
#include "screens/friend_invite/UIFriendInvitePanel.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "screens/boss_raids/UIRaidRankingInfoPopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/mail/UIMailInfoPopup.h"
#include "screens/rewards/RewardSlots.h"
#include "session/QXVantelManager.h"
#include "session/invitation/InvitationCalls.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/CommunityRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/PanelOpening.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"
#include "ui/tweens/TweenBase.h"

namespace ember {
namespace {

constexpr TextId COPIED_TEXT{21907};
constexpr TextId NOTHING_TO_RECEIVE_TEXT{12086};
constexpr TextId RECEIVED_TEXT{12219};
constexpr TextId GOAL_TEXT{15474};
constexpr TextId LINKED_TEXT{21912};
constexpr TextId OWN_CODE_TEXT{21913};
constexpr TextId ALREADY_LINKED_TEXT{21914};
constexpr TextId NO_SUCH_CODE_TEXT{21915};
constexpr TextId TOO_LATE_TEXT{21916};
constexpr TextId REFUSED_TEXT{11375};
constexpr const char* RECEIVE_EFFECT = "UI_Fx_Universal";
/// One rise and fall of the flash's pulse.
constexpr double RECEIVE_FLASH_SECONDS = 1.4;

/// The notice of each answer to a link; an answer beyond them is a refusal that the panel cannot tell apart.
constexpr TextId LINK_NOTICES[] = {
    LINKED_TEXT, OWN_CODE_TEXT, OWN_CODE_TEXT, ALREADY_LINKED_TEXT, NO_SUCH_CODE_TEXT, TOO_LATE_TEXT,
};

InvitationCalls& Calls() {
    return QXVantelManager::Instance().Of<InvitationCalls>();
}

const vantel::Table<vantel::FriendInviteRewardData>& Track() {
    return SharedData().friendInviteRewardData;
}

// Null when no row has the id, so the caller tests it before reading a goal.
const vantel::FriendInviteRewardData* TrackRow(int id) {
    return Track().Find(&vantel::FriendInviteRewardData::id, id);
}

/// Until when a friend's code may be entered, in Korean time.
DateTime LinkLimitKst(const vantel::ResponseGetFriendInvite& status) {
    // The deadline is compared with the server's Korean clock, so it has to be moved first: a
    // limit of 15:00 UTC becomes 00:00 KST on the next day. Left in UTC, it would pass nine hours
    // early.
    return GameExtensions::ConvertUtcToKST(GameExtensions::ToDateTime(status.linkLimitDate));
}

}  // namespace

REGISTER_COMPONENT(UIFriendInviteRewardSlot);
REGISTER_COMPONENT(UIFriendInvitePanel);
REGISTER_COMPONENT(UIInputFriendCodePopup);

void UIFriendInviteRewardSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("_textTitle", _textTitle);
    b("_goGlow", _goGlow);
    b("_goReceivedCheck", _goReceivedCheck);
    b("_tweenerCheck", _tweenerCheck);
    b("_uiItemSlot", _uiItemSlot);
    b("_canGet", _canGet);
}

// The setters return the row itself, so that a draw can chain them in one statement.
UIFriendInviteRewardSlot& UIFriendInviteRewardSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

UIFriendInviteRewardSlot& UIFriendInviteRewardSlot::SetActiveGlow(bool active) {
    _goGlow->SetActive(active);
    return *this;
}

UIFriendInviteRewardSlot& UIFriendInviteRewardSlot::SetActiveCanGet(bool active) {
    _canGet->SetActive(active);
    return *this;
}

UIFriendInviteRewardSlot& UIFriendInviteRewardSlot::SetActiveReceivedCheck(bool active) {
    _goReceivedCheck->SetActive(active);
    return *this;
}

UIFriendInviteRewardSlot& UIFriendInviteRewardSlot::SetTextDay(std::string_view title) {
    _textTitle->SetText(title);
    return *this;
}

// Starts the check's tween and lights a new flash. The old flash is dropped first, so the row
// holds one at most, and restarting the routine gives the new flash its full time. Without an
// effect the check still plays.
void UIFriendInviteRewardSlot::PlayReceiveCheckAnimation() {
    _tweenerCheck->Ready();
    _tweenerCheck->StartTween();
    DropReceiveFlash();
    receiveFlash = ResourceManager::Instance().AddFx(ResourceType::FX_UI, RECEIVE_EFFECT, &GetNode());
    if (!receiveFlash) {
        return;
    }
    // The effect comes from a pool, so its colour is set here rather than taken as it comes.
    if (Image* image = receiveFlash->GetComponent<Image>()) {
        image->SetColor(Color::White());
    }
    RestartRoutine(receiveFlashRoutine, ReceiveFlashRoutine());
}

void UIFriendInviteRewardSlot::StopReceiveCheckAnimation() {
    _tweenerCheck->Init(TweenBase::State::STOP);
    _tweenerCheck->OnUpdateTween(1);
    DropReceiveFlash();
}

Routine UIFriendInviteRewardSlot::ReceiveFlashRoutine() {
    co_await WaitSecondsRealtime(RECEIVE_FLASH_SECONDS);
    DropReceiveFlash();
}

// Also runs when no flash is held, as on a row's first receipt.
void UIFriendInviteRewardSlot::DropReceiveFlash() {
    RankingRows::DropRowFx(GetNode(), receiveFlash);
}

void UIFriendInvitePanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_scrollViewRewards", _scrollViewRewards);
    b("_textInviteCode", _textInviteCode);
    b("_buttonCopy", _buttonCopy);
    b("_buttonReceiveReward", _buttonReceiveReward);
    b("_buttonClose", _buttonClose);
    b("_buttonMail", _buttonMail);
    b("_buttonInputFriendCode", _buttonInputFriendCode);
    b("_goWrap", _goWrap);
    b("_goLoading", _goLoading);
    b("_uiReceiveRewardReddot", _uiReceiveRewardReddot);
    b.Handler("OnClickCopyInviteCode", &UIFriendInvitePanel::OnClickCopyInviteCode);
    b.Handler("OnClickInputFriendCode", &UIFriendInvitePanel::OnClickInputFriendCode);
    b.Handler("OnClickReceiveReward", &UIFriendInvitePanel::OnClickReceiveReward);
    b.Handler("OnClickMail", &UIFriendInvitePanel::OnClickMail);
}

void UIFriendInvitePanel::Open() {
    PushPanel<UIFriendInvitePanel>();
}

void UIFriendInvitePanel::OnOpen() {
    Init();
}

// The list is first initialised after a successful status read, so a panel closed before that has
// no position to reset.
void UIFriendInvitePanel::OnClose() {
    if (_scrollViewRewards->IsInit()) {
        _scrollViewRewards->ResetPosition();
    }
}

void UIFriendInvitePanel::Init() {
    _goLoading->SetActive(true);
    _goWrap->SetActive(false);
    // An empty code also marks that this opening has shown nothing yet. CheckStatusAndInit reads
    // it that way when the backend refuses, so it must be cleared before the call below.
    _inviteCode.clear();
    _textInviteCode->SetText("");
    if (!_hasInitOnce) {
        _hasInitOnce = true;
        _buttonClose->SetOnClick(this, &UIFriendInvitePanel::OnBackBtnClick);
        _buttonCopy->DoClick(false);
    }
    // Not awaited: the opening goes on with the loading node in view, and the task fills the panel
    // when the answer arrives.
    CheckStatusAndInit();
}

Task<> UIFriendInvitePanel::CheckStatusAndInit() {
    // One read at a time for an opening. The guard below covers just the call itself, so it is
    // released before the answer is drawn.
    if (IsProcessingCheckStatus()) {
        co_return;
    }
    {
        const BusyInOpening checking(checkingStatus, *this);
        CachedFriendInvite = co_await Calls().AsyncGetFriendInvite();
    }

    // A missing answer and a nonzero code are both treated as a refusal. A panel that is no longer
    // in view gives no notice of it.
    if (!CachedFriendInvite || CachedFriendInvite->successCode != 0) {
        if (!ActiveInHierarchy()) {
            co_return;
        }
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        // Refused before this opening showed anything, the panel goes back to where the player came from.
        if (_inviteCode.empty()) {
            CloseWithAbove();
            co_return;
        }
        // A refresh after a link shows the wait again rather than what may no longer hold.
        _goLoading->SetActive(true);
        _goWrap->SetActive(false);
        co_return;
    }
    // These fields are set before the list is initialised and refreshed, because OnUpdateSlot
    // draws its rows from them.
    _inviteCode = CachedFriendInvite->inviteCode;
    LastReceiveRewardId = CachedFriendInvite->lastReceivedRewardId;
    CurrentInviteCount = CachedFriendInvite->invitedCount;
    _textInviteCode->SetText(_inviteCode);
    _goLoading->SetActive(false);
    _goWrap->SetActive(true);

    // Read from the track, not from the drawn rows: a long track's last row is drawn only once scrolled to.
    if (MaxRewardId < 0 && OnGetCount() > 0) {
        // Relies on the track being in ascending order of id, so that its last row has the
        // largest: ten rows with ids 0 to 9 give 9. An empty track leaves -1, and
        // CheckCanReceiveAny then finds nothing to receive.
        MaxRewardId = Track()[static_cast<size_t>(OnGetCount() - 1)].id;
    }
    _scrollViewRewards->Init<UIFriendInviteRewardSlot>(this, &UIFriendInvitePanel::OnUpdateSlot,
                                                       &UIFriendInvitePanel::OnGetCount);
    _scrollViewRewards->Refresh(true);
    _buttonCopy->DoClick(true);
    const bool canEnterCode = CanEnterCode(*CachedFriendInvite);
    _buttonInputFriendCode->GetNode().SetActive(canEnterCode);
    if (canEnterCode) {
        // Restarted with the limit just read, so a refresh does not leave an earlier limit's wait
        // running beside it.
        RestartRoutine(codeEntryDeadlineRoutine, CodeEntryDeadlineRoutine(LinkLimitKst(*CachedFriendInvite)));
    }
    CheckCanReceiveAny();
}

// The limit itself still counts as in time. CodeEntryDeadlineRoutine uses the same inclusive
// comparison, so the button does not vanish at a moment when this would still allow it.
bool UIFriendInvitePanel::CanEnterCode(const vantel::ResponseGetFriendInvite& status) const {
    return !status.alreadyLinked && TimeManager::ServerTimeKstNow() <= LinkLimitKst(status);
}

Routine UIFriendInvitePanel::CodeEntryDeadlineRoutine(DateTime limitKst) {
    // Asks the server's clock again on each frame instead of sleeping for a computed span, so a
    // clock corrected meanwhile is followed.
    while (TimeManager::ServerTimeKstNow() <= limitKst) {
        co_await NextFrame();
    }
    _buttonInputFriendCode->GetNode().SetActive(false);
}

// Tests just the row after the last received one, since rewards are taken in order. With last id
// 1, largest id 4 and 5 friends invited, row 2 decides: a goal of 5 allows the receipt, a goal of
// 6 does not. A last id of -1 means nothing received yet and leads to row 0.
void UIFriendInvitePanel::CheckCanReceiveAny() {
    _canReceiveAnyReward = false;
    // Compared before the step, since the server's last id may be the largest there is.
    if (LastReceiveRewardId < MaxRewardId && LastReceiveRewardId >= -1) {
        if (const vantel::FriendInviteRewardData* row = TrackRow(LastReceiveRewardId + 1)) {
            _canReceiveAnyReward = CurrentInviteCount >= row->goalAmount;
        }
    }
    _buttonReceiveReward->DoClick(_canReceiveAnyReward);
    _uiReceiveRewardReddot->Show(_canReceiveAnyReward);
}

int UIFriendInvitePanel::OnGetCount() const {
    return static_cast<int>(Track().size());
}

void UIFriendInvitePanel::OnUpdateSlot(int index, UIFriendInviteRewardSlot& row) {
    if (index < 0 || index >= OnGetCount()) {
        row.SetActive(false);
        return;
    }
    const vantel::FriendInviteRewardData& data = Track()[static_cast<size_t>(index)];
    const bool isLast = index == OnGetCount() - 1;
    // Compares an id with an index, which holds only while the track's ids run from 0 without
    // gaps. With last id 1, rows 0 and 1 are received and row 2 is not.
    const bool received = LastReceiveRewardId >= index;
    // Rows are reused for other indices, so every mark is set on or off at each draw, and a row
    // hidden by the range check above is switched on again below.
    row.SetActiveGlow(!received && isLast)
        .SetActiveCanGet(!received && CurrentInviteCount >= data.goalAmount);
    row.SetTextDay(Localization::Dev(GOAL_TEXT, data.goalAmount))
        .SetActiveReceivedCheck(received)
        .SetActive(true);

    const std::vector<vantel::MailBundleDto> rewards =
        GameExtensions::GetMailBundleDtoArrayById(data.mailBundleIds);
    if (!rewards.empty()) {
        GameExtensions::ShowMailBundle(row.ItemSlot(), rewards.front());
    }
}

void UIFriendInvitePanel::OnClickCopyInviteCode() {
    // The code is empty until the status has been read, so an early tap neither overwrites the
    // clipboard nor claims a copy.
    if (_inviteCode.empty()) {
        return;
    }
    Device::Current().CopyToClipboard(_inviteCode);
    UINoticeManager::ShowDefaultNotice(COPIED_TEXT);
}

void UIFriendInvitePanel::OnClickInputFriendCode() {
    const Ref<UIInputFriendCodePopup> popup = UIManagedPanel::Get<UIInputFriendCodePopup>();
    if (!popup) {
        return;
    }
    // The popup keeps this callback beyond the click, so it holds a Ref and tests it before use
    // instead of capturing a bare pointer.
    popup->SetUI([panel = Ref<UIFriendInvitePanel>(this)](const std::string& code) {
        if (panel) {
            panel->PostLinkFriend(code);
        }
    });
    PushPanel(*popup);
}

void UIFriendInvitePanel::OnClickReceiveReward() {
    if (!_canReceiveAnyReward) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_RECEIVE_TEXT);
        return;
    }
    PostReceiveReward();
}

void UIFriendInvitePanel::OnClickMail() {
    PushPanel<UIMailInfoPopup>();
}

// The code is taken by value because the coroutine goes on after its caller's string may be gone.
Task<> UIFriendInvitePanel::PostLinkFriend(std::string code) {
    // The backend reads a code in any case, so the own code in another case is still the own code.
    if (EqualsIgnoreCase(code, _inviteCode)) {
        UINoticeManager::ShowDefaultNotice(OWN_CODE_TEXT);
        co_return;
    }
    if (IsProcessingInputCode()) {
        co_return;
    }
    const Ref<UIInputFriendCodePopup> asker = UIManagedPanel::Get<UIInputFriendCodePopup>();
    // Taken before the wait, so that the answer can be matched with the same opening of the popup,
    // not a later one.
    const PanelOpening opening = asker ? PanelOpening(*asker) : PanelOpening();
    vantel::ResponseSuccessCodeBase answer;
    {
        const BusyInOpening busy(linking, *this);
        answer = co_await Calls().AsyncRequestLinkFriend(code);
    }
    // A player who left the code's popup meanwhile hears nothing of it, yet the panel still shows the link.
    if (opening.Holds()) {
        ShowLinkAnswer(answer);
    }
    // Runs after a refused link too, so the entry button follows the backend's current view of the
    // link and its deadline.
    co_await CheckStatusAndInit();
}

void UIFriendInvitePanel::ShowLinkAnswer(const vantel::ResponseSuccessCodeBase& answer) {
    const auto notice = static_cast<size_t>(answer.successCode);
    // The sign is tested on the original number, since a negative one turns into a huge size_t.
    // Code 3 picks the notice for an account already linked, while 6 lies past the table and gives
    // the general refusal.
    const bool isKnown = answer.successCode >= 0 && notice < std::size(LINK_NOTICES);
    UINoticeManager::ShowDefaultNotice(isKnown ? LINK_NOTICES[notice] : REFUSED_TEXT);
    // Only success closes the popup. After other answers it stays open for another try.
    if (answer.successCode == 0) {
        if (const Ref<UIInputFriendCodePopup> popup = UIManagedPanel::Get<UIInputFriendCodePopup>()) {
            popup->CloseWithAbove();
        }
    }
}

Task<> UIFriendInvitePanel::PostReceiveReward() {
    if (IsProcessingReceiveReward()) {
        co_return;
    }
    // Held to the end of the coroutine, so further taps are ignored while the checks are still
    // landing, not just during the call.
    const BusyInOpening busy(receiving, *this);
    const vantel::ResponseGetFriendInvite answer = co_await Calls().AsyncPostFriendInviteReceiveReward();
    // Kept before the new id overwrites the field, as the two together bound the rows to tick.
    const int previous = LastReceiveRewardId;
    if (answer.successCode != 0) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    UINoticeManager::ShowDefaultNotice(RECEIVED_TEXT);
    LastReceiveRewardId = answer.lastReceivedRewardId;
    CurrentInviteCount = answer.invitedCount;
    co_await Delay(CHECK_STEP_SECONDS);
    co_await ShowReceivedChecks(previous, LastReceiveRewardId);
    CheckCanReceiveAny();
    _scrollViewRewards->Refresh(true);
}

/// The ids come from the server: only those of the track's rows are walked.
Task<> UIFriendInvitePanel::ShowReceivedChecks(int previous, int received) {
    const int first = std::max(previous, -1) + 1;
    const int last = std::min(received, OnGetCount() - 1);
    for (int id = first; id <= last; ++id) {
        // A null row is passed over without a wait. It gets its check when drawn, because the last
        // received id is already the new one.
        if (UIFriendInviteRewardSlot* row = _scrollViewRewards->GetItem<UIFriendInviteRewardSlot>(id)) {
            row->SetActiveReceivedCheck(true).SetActiveGlow(false);
            row->PlayReceiveCheckAnimation();
            co_await Delay(CHECK_STEP_SECONDS);
        }
    }
}

void UIInputFriendCodePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_friendCodeField", _friendCodeField);
    b("_startBtn", _startBtn);
    b.Handler("OnConfirmBtnClick", &UIInputFriendCodePopup::OnConfirmBtnClick);
}

void UIInputFriendCodePopup::SetUI(std::function<void(const std::string&)> action) {
    onStart = std::move(action);
    _friendCodeField->SetTextWithoutNotify("");
}

// Hands over the text and leaves the popup open. The panel closes it once the link succeeds.
void UIInputFriendCodePopup::OnConfirmBtnClick() {
    if (onStart) {
        onStart(_friendCodeField->GetText());
    }
}

}  // namespace ember
