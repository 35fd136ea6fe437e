/*
 * Keeps the request list and the join type switch in step with the server by asking again after
 * every act. A tap on a row sends its answer and then refetches the list, and an accepted or
 * refused confirm also reloads the group's panel. The join type is not kept here for good:
 * RefreshUI reads it again from the stored group each time. Each act passes on whether it has
 * already shown a refusal, so that one tap does not show the same notice twice.
 */
#pragma once

// The body of the join request list popups, which each group's file instantiates.

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/platform/HttpMessages.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "screens/guild/JoinListPopup.h"
#include "screens/guild/UIGuildMemberListPopup.h"
#include "screens/guild/ViewGuildMemberSlot.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {

namespace JoinListTexts {

inline constexpr TextId GROUP_FULL{12158};
inline constexpr TextId AUTO_JOIN_CONFIRM{12152};
inline constexpr TextId REFUSED{11375};

}  // namespace JoinListTexts

template <class Source>
void JoinListPopup<Source>::Bind(Bindings& b) {
    ListPopup::Bind(b);
    b("_buttonJoinType", _buttonJoinType);
    b("_goJoinTypeCheckmark", _goJoinTypeCheckmark);
}

template <class Source>
void JoinListPopup<Source>::OnOpen() {
    Init();
    (void)AsyncRefreshUI();
}

template <class Source>
void JoinListPopup<Source>::Init() {
    if (_init) {
        return;
    }
    _init = true;
    // Sets the tick from the stored group before the first answer arrives; later openings get it
    // from RefreshUI.
    ReadJoinType();
    BindClose();
    _buttonJoinType->SetOnClick(this, &JoinListPopup::OnClickJoinType);
}

template <class Source>
void JoinListPopup<Source>::ReadJoinType() {
    SetAutoJoin(Source::JoinsAutomatically());
}

template <class Source>
void JoinListPopup<Source>::SetAutoJoin(bool isAutoJoin) {
    _isAutoJoin = isAutoJoin;
    _goJoinTypeCheckmark->SetActive(isAutoJoin);
}

// An answer without a list is a refusal, not a list with nobody waiting: it says so, unless the tap's own
// refusal just did, and keeps the requests shown before. A read that goes unanswered is one too.
template <class Source>
Task<> JoinListPopup<Source>::AsyncRefreshUI(bool isRefusalShown) {
    const InputLock lock(true);
    std::optional<std::vector<Request>> requests;
    try {
        requests = co_await Source::AsyncRequests(REQUEST_START, REQUEST_LENGTH);
    } catch (const HttpError&) {
        requests.reset();
    }
    if (requests) {
        // Only an answer with a list replaces the rows; an empty list counts as one and clears
        // them.
        requestList = std::move(*requests);
    } else if (!isRefusalShown) {
        UINoticeManager::ShowDefaultNotice(JoinListTexts::REFUSED);
    }
    // Runs after a refusal too, so the tick still follows the stored group.
    RefreshUI();
}

template <class Source>
void JoinListPopup<Source>::RefreshUI() {
    ReadJoinType();
    this->template DrawList<ViewGuildMemberSlot>(this, &JoinListPopup::OnUpdateMemberItem,
                                                 &JoinListPopup::OnGetMemberItemCount);
}

template <class Source>
void JoinListPopup<Source>::Redraw() {
    // Redraw may come before the first DrawList, when the list has no rows set up to refresh.
    if (this->_reuseScrollView->IsInit()) {
        this->_reuseScrollView->Refresh(false);
    }
}

template <class Source>
int JoinListPopup<Source>::OnGetMemberItemCount() const {
    return static_cast<int>(requestList.size());
}

template <class Source>
void JoinListPopup<Source>::OnUpdateMemberItem(int index, ViewGuildMemberSlot& row) {
    // With 3 requests, index 3 hides the row instead of reading past the end of the list.
    if (index < 0 || index >= OnGetMemberItemCount()) {
        row.SetActive(false);
        return;
    }
    const Request& request = requestList[index];
    // Copied for the handlers, which stay on the row after a refresh has replaced requestList and
    // ended the life of the record.
    const int id = request.characterId;
    row.SetTextUserName(request.characterNickname)
        .SetTextPosition("")
        .SetTextScore("")
        .SetTextStage(GuildMemberRows::StageText(request.stage))
        .SetTextState(GuildMemberRows::StateText(request.lastUpdateTime))
        .SetOnClickConfirm([this, id] { OnClickConfirm(id); })
        .SetOnClickReject([this, id] { OnClickReject(id); })
        .SetActiveManagementButton(false)
        .SetActiveConfirmButton(true)
        .SetActiveRejectButton(true)
        .SetOnClickProfile([id] { GuildMemberRows::OpenProfile(id); })
        .SetImageProfile(GuildMemberRows::PortraitOf(request.appearanceType))
        .SetActive(true);
}

template <class Source>
void JoinListPopup<Source>::OnClickConfirm(int characterId) {
    // Judged by the stored group, which may lag behind the server; a confirm refused there is
    // still reported by SayIfRefused.
    if (Source::IsFull()) {
        UINoticeManager::ShowDefaultNotice(JoinListTexts::GROUP_FULL);
        return;
    }
    (void)AsyncConfirm(characterId);
}

template <class Source>
Task<> JoinListPopup<Source>::AsyncConfirm(int characterId) {
    // Held until the coroutine ends, so it spans both the confirm and the refetch of the list.
    const InputLock lock(true);
    // If the confirm and the list are both refused, only the confirm's notice shows.
    const bool isRefused = SayIfRefused(co_await Source::AsyncConfirm(characterId));
    co_await AsyncRefreshUI(isRefused);
    // Reloads after a refusal as well, since the stored group may be out of date. No callback is
    // needed, because the list has just been redrawn.
    Source::ReloadPanel({});
}

template <class Source>
void JoinListPopup<Source>::OnClickReject(int characterId) {
    (void)AsyncReject(characterId);
}

// The panel is not reloaded: a refused request changes no member count.
template <class Source>
Task<> JoinListPopup<Source>::AsyncReject(int characterId) {
    const InputLock lock(true);
    const bool isRefused = SayIfRefused(co_await Source::AsyncReject(characterId));
    co_await AsyncRefreshUI(isRefused);
}

// The reloads show what the server holds; only the notice tells a refusal from an answer that changed it.
template <class Source>
bool JoinListPopup<Source>::SayIfRefused(const vantel::ResponseBase& answer) {
    if (answer.IsSuccess()) {
        return false;
    }
    UINoticeManager::ShowDefaultNotice(JoinListTexts::REFUSED);
    return true;
}

template <class Source>
void JoinListPopup<Source>::OnClickJoinType() {
    // Turning automatic joining off is sent at once, while turning it on waits for the confirm;
    // until then neither the choice nor the tick changes.
    if (_isAutoJoin) {
        SetAutoJoin(false);
        (void)AsyncModifyInfo();
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(JoinListTexts::AUTO_JOIN_CONFIRM),
                                              BtnType::TWO_BTN, {.onLeftClick = Callback(this, [this] {
                                                                     SetAutoJoin(true);
                                                                     (void)AsyncModifyInfo();
                                                                 })});
}

// The tick shows the tap at once; the group that the panel fetches afterwards sets it to what the server
// holds.
template <class Source>
Task<> JoinListPopup<Source>::AsyncModifyInfo() {
    const InputLock lock(true);
    // The new value travels in _isAutoJoin, so SetAutoJoin must come before this call. A RefreshUI
    // in between would put the stored value back.
    SayIfRefused(co_await Source::AsyncSendJoinType(_isAutoJoin));
    // Asked for after a refusal too: RefreshUI then rereads the join type, so a tick set on by the
    // tap goes off again if the group stayed on approval.
    Source::ReloadPanel(Callback(this, &JoinListPopup::RefreshUI));
}

}  // namespace ember
