/*
 * Takes the group's members, sorts them and fills the list's rows with them. Opening draws from
 * the top, while a redraw keeps the scroll position. Both copy the roster anew, and the list then
 * calls back for the number of rows and for each row by its index in the sorted copy. The group
 * decides the position and score texts and who may be managed.
 */
#pragma once

// The body of the member list popups, which each group's file instantiates.

#include <algorithm>

#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "screens/guild/MemberListPopup.h"
#include "screens/guild/UIGuildMemberListPopup.h"
#include "screens/guild/ViewGuildMemberSlot.h"
#include "session/QXVantelManager.h"
#include "tables/shared/GuildRows.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

template <class Source>
void MemberListPopup<Source>::OnOpen() {
    Init();
    RefreshUI();
}

template <class Source>
void MemberListPopup<Source>::Init() {
    if (_init) {
        return;
    }
    _init = true;
    BindClose();
}

template <class Source>
double MemberListPopup<Source>::SortKey(const Member& member, DateTime nowKst) {
    return GuildMemberRows::ActivitySortKey(member.position, member.weeklyContributionPoint, member.stage,
                                            member.lastUpdateTime, nowKst);
}

template <class Source>
void MemberListPopup<Source>::RefreshUI(bool resetPosition) {
    memberList = Source::Roster();
    // One moment serves every key, so that members are not compared against different times in the
    // same sort.
    const DateTime now = TimeManager::ServerTimeKstNow();
    // Sorts by falling key; members with equal keys keep the roster's order.
    std::ranges::stable_sort(memberList, std::greater<>(),
                             [now](const Member& member) { return SortKey(member, now); });
    this->template DrawList<ViewGuildMemberSlot>(this, &MemberListPopup::OnUpdateMemberItem,
                                                 &MemberListPopup::OnGetMemberItemCount, resetPosition);
}

template <class Source>
int MemberListPopup<Source>::OnGetMemberItemCount() const {
    return static_cast<int>(memberList.size());
}

template <class Source>
void MemberListPopup<Source>::OnUpdateMemberItem(int index, ViewGuildMemberSlot& row) {
    // An index without a member hides its row: with 3 members, index 3 is already out of range.
    if (index < 0 || index >= OnGetMemberItemCount()) {
        row.SetActive(false);
        return;
    }
    const Member member = memberList[index];
    const bool isMe = member.characterId == QXVantelManager::Instance().CharacterId();
    const bool isMaster = member.position == static_cast<int>(vantel::GuildMemberRole::Master);
    // The player's own row and the master's never offer management, whatever the position allows.
    const bool canManage = Source::MayControl(member.position) && !isMe && !isMaster;
    // Every part is set each time, buttons that stay hidden included, because the row may have
    // drawn another member before. The handlers hold copies, so a later sort cannot point them at
    // someone else.
    row.SetTextUserName(member.characterNickname)
        .SetTextScore(Source::ScoreText(member))
        .SetTextPosition(Source::PositionText(member.position))
        .SetTextStage(GuildMemberRows::StageText(member.stage))
        .SetTextState(GuildMemberRows::StateText(member.lastUpdateTime))
        .SetActiveManagementButton(canManage)
        .SetOnClickManagement([member] { Source::OpenDetail(member); })
        .SetActiveConfirmButton(false)
        .SetActiveRejectButton(false)
        .SetOnClickProfile([id = member.characterId] { GuildMemberRows::OpenProfile(id); })
        .SetImageProfile(GuildMemberRows::PortraitOf(member.appearanceType))
        .SetActive(true);
}

}  // namespace ember
