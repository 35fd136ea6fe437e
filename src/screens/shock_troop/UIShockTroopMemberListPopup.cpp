#include "screens/shock_troop/UIShockTroopMemberListPopup.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "screens/guild/UIGuildMemberListPopup.h"
#include "screens/guild/ViewGuildMemberSlot.h"
#include "screens/shock_troop/UIShockTroopMemberDetailPopup.h"
#include "session/QXVantelManager.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "tables/shared/ShockTroopRows.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

REGISTER_COMPONENT(UIShockTroopMemberListPopup);

void UIShockTroopMemberListPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_reuseScrollView", _reuseScrollView);
    b("_buttonClose", _buttonClose);
    b("_goEmptyGuide", _goEmptyGuide);
}

void UIShockTroopMemberListPopup::OnOpen() {
    Init();
    RefreshUI();
}

void UIShockTroopMemberListPopup::Init() {
    if (_init) {
        return;
    }
    _init = true;
    lastMemberCount = -1;
    _buttonClose->SetOnClick(this, [] { PopPanel(); });
}

double UIShockTroopMemberListPopup::SortKey(const vantel::ShockTroopMemberUnitDto& member, DateTime nowKst) {
    return GuildMemberRows::ActivitySortKey(member.position, member.weeklyContributionPoint, member.stage,
                                            member.lastUpdateTime, nowKst);
}

void UIShockTroopMemberListPopup::RefreshUI() {
    const auto& troop = QXVantelManager::Instance().Of<ShockTroopCalls>().MyShockTroopDto();
    shockTroopMemberList = troop ? troop->shockTroopMembers : std::vector<vantel::ShockTroopMemberUnitDto>{};
    const DateTime now = TimeManager::ServerTimeKstNow();
    std::ranges::stable_sort(
        shockTroopMemberList, std::greater<>(),
        [now](const vantel::ShockTroopMemberUnitDto& member) { return SortKey(member, now); });
    const int count = OnGetMemberItemCount();
    _goEmptyGuide->SetActive(count == 0);
    if (lastMemberCount < 0 || count != lastMemberCount) {
        lastMemberCount = count;
        _reuseScrollView->Init<ViewGuildMemberSlot>(this, &UIShockTroopMemberListPopup::OnUpdateMemberItem,
                                                    &UIShockTroopMemberListPopup::OnGetMemberItemCount);
    }
    _reuseScrollView->Refresh(true);
}

int UIShockTroopMemberListPopup::OnGetMemberItemCount() const {
    return static_cast<int>(shockTroopMemberList.size());
}

void UIShockTroopMemberListPopup::OnUpdateMemberItem(int index, ViewGuildMemberSlot& row) {
    if (index < 0 || index >= OnGetMemberItemCount()) {
        row.SetActive(false);
        return;
    }
    const vantel::ShockTroopMemberUnitDto member = shockTroopMemberList[index];
    const vantel::ShockTroopsRoleData* role = ShockTroopCalls::GetShockTroopsRoleData(member.position);
    const bool isMe = member.characterId == QXVantelManager::Instance().CharacterId();
    const bool isMaster = member.position == static_cast<int>(vantel::GuildMemberRole::Master);
    const bool canManage = UIShockTroopMemberDetailPopup::MayControl(member.position) && !isMe && !isMaster;
    row.SetTextUserName(member.characterNickname)
        .SetTextScore("")
        .SetTextPosition(role ? Localization::Dev(role->lmk) : "")
        .SetTextStage(GuildMemberRows::StageText(member.stage))
        .SetTextState(GuildMemberRows::StateText(member.lastUpdateTime))
        .SetActiveManagementButton(canManage)
        .SetOnClickManagement([member] { PushPanel<UIShockTroopMemberDetailPopup>(member); })
        .SetActiveConfirmButton(false)
        .SetActiveRejectButton(false)
        .SetOnClickProfile([id = member.characterId] { GuildMemberRows::OpenProfile(id); })
        .SetImageProfile(GuildMemberRows::PortraitOf(member.appearanceType))
        .SetActive(true);
}

}  // namespace ember
