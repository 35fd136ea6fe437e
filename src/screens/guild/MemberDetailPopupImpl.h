/*
 * Shows one member and carries out an appointment or an expulsion on them. The shown member is
 * replaced by the group's current record at opening and at each redraw. An action goes from a
 * confirm popup through the shared click guard to the server call. The answer is handled in two
 * places: the follow-up announces a success and reloads the panel, while the awaiting method
 * closes the detail. The group supplies the calls, limits and texts through the virtual methods.
 */
#pragma once

// The body of the member detail popups, which each group's file instantiates.

#include <algorithm>
#include <string>
#include <vector>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "screens/guild/MemberDetailPopup.h"
#include "screens/guild/UIGuildMemberListPopup.h"
#include "screens/guild/ViewMemberInfoPage.h"
#include "tables/shared/GuildRows.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/AnswerBeyondTheOpening.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {

namespace MemberDetailTexts {

inline constexpr TextId APPOINT_CONFIRM{21992};
inline constexpr TextId KICK_OUT_CONFIRM{21993};
inline constexpr TextId POSITION_FULL{12151};

}  // namespace MemberDetailTexts

template <class Member>
void MemberDetailPopup<Member>::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_viewMemberInfoPage", _viewMemberInfoPage);
    b("_buttonClose", _buttonClose);
    b("_buttonProfile", _buttonProfile);
}

// A member already gone from the group is still shown as handed in; the next redraw closes the
// detail.
template <class Member>
void MemberDetailPopup<Member>::OnOpen(Member attachment) {
    ShownMember() = std::move(attachment);
    (void)TakeCurrentRecord();
    Init();
    RefreshUI();
}

template <class Member>
void MemberDetailPopup<Member>::Redraw() {
    if (!TakeCurrentRecord()) {
        this->CloseWithAbove();
        return;
    }
    RefreshUI();
}

// Looks the member up by character id. With no group known there is nothing to compare against, so
// the record stays as it is and the answer is true.
template <class Member>
bool MemberDetailPopup<Member>::TakeCurrentRecord() {
    const std::vector<Member>* members = GroupMembers();
    if (!members) {
        return true;
    }
    const auto current = std::ranges::find(*members, ShownMember().characterId, &Member::characterId);
    if (current == members->end()) {
        return false;
    }
    ShownMember() = *current;
    return true;
}

// The handlers are set once for all openings. The profile button reads the shown member at the
// tap, so it follows whichever member a later opening shows.
template <class Member>
void MemberDetailPopup<Member>::Init() {
    if (_init) {
        return;
    }
    _init = true;
    _buttonClose->SetOnClick(this, [] { PopPanel(); });
    _buttonProfile->SetOnClick(this, [this] { GuildMemberRows::OpenProfile(ShownMember().characterId); });
}

template <class Member>
void MemberDetailPopup<Member>::ConfirmAppoint(int position) {
    const std::string message =
        Localization::Dev(MemberDetailTexts::APPOINT_CONFIRM, ShownMember().characterNickname,
                          Localization::Dev(PositionName(position)));
    UIConfirmPopupManager::CreateConfirmPopup(
        message, BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this, position] { (void)AsyncChangePosition(position); })});
}

template <class Member>
void MemberDetailPopup<Member>::ConfirmKickOut() {
    const std::string message =
        Localization::Dev(MemberDetailTexts::KICK_OUT_CONFIRM, ShownMember().characterNickname);
    UIConfirmPopupManager::CreateConfirmPopup(
        message, BtnType::TWO_BTN, {.onLeftClick = Callback(this, [this] { (void)AsyncKickOut(); })});
}

// The chat hears of a change and the panel reloads even when the player closed the detail before the answer.
template <class Member>
std::function<void(const vantel::ResponseBase&)> MemberDetailPopup<Member>::FollowUp(const Member& member,
                                                                                     TextId form,
                                                                                     int position) {
    // The member is captured by copy, since the shown record may be replaced before the answer
    // comes.
    const Ref<MemberDetailPopup> popup(this);
    return [popup, member, form, position](const vantel::ResponseBase& answer) {
        if (!popup) {
            return;
        }
        if (answer.IsSuccess()) {
            popup->Announce(member, form, position);
        }
        // The panel reloads after a refusal too; only the announcement needs a success.
        popup->ReloadPanel();
    };
}

template <class Member>
Task<> MemberDetailPopup<Member>::AsyncChangePosition(int position) {
    const bool isMaster = position == static_cast<int>(vantel::GuildMemberRole::Master);
    // With 2 places and 2 holders, 2 >= 2 refuses the appointment. The test stands before the
    // click guard, so a refused appointment does not count as an act and the player can choose
    // another position at once.
    if (!isMaster && HeldCount(position) >= MaxAmountOf(position)) {
        UINoticeManager::ShowDefaultNotice(MemberDetailTexts::POSITION_FULL);
        co_return;
    }
    if (!GuildMemberRows::PassesClickGuard(*LastClickTime, CLICK_GAP_SECONDS)) {
        co_return;
    }
    // Copied before the wait, so that the call and its follow-up speak of the same member even if
    // a redraw changes the shown one.
    const Member member = ShownMember();
    co_await AnswerBeyondTheOpening<vantel::ResponseBase>(
        SendChangePosition(member.characterId, position),
        FollowUp(member, TextId{NewsForms().roleChanged}, position));
    this->CloseWithAbove();
}

template <class Member>
Task<> MemberDetailPopup<Member>::AsyncKickOut() {
    // The guard's time is shared with the appointments, so an expulsion right after one is dropped
    // as well.
    if (!GuildMemberRows::PassesClickGuard(*LastClickTime, CLICK_GAP_SECONDS)) {
        co_return;
    }
    const Member member = ShownMember();
    const vantel::ResponseBase answer = co_await AnswerBeyondTheOpening<vantel::ResponseBase>(
        SendKickOut(member.characterId),
        FollowUp(member, TextId{NewsForms().expelled}, vantel::NO_NEWS_ROLE));
    // A refusal is explained where the group does so, and the detail closes either way.
    if (!answer.IsSuccess()) {
        ShowKickOutRefusal(answer.successCode);
    }
    this->CloseWithAbove();
}

}  // namespace ember
