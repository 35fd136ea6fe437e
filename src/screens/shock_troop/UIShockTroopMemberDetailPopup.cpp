/*
 * Shows one troop member and offers the appointments and the expulsion that the player's role
 * allows. RefreshUI fills the page from the member handed to the popup, while limits, counts and
 * permissions come from the role rows and the session. The buttons lead into the base class's
 * confirmations, which work through the overrides below. After a change, ReloadPanel renews the
 * troop panel first and the member list after it.
 */
#include "screens/shock_troop/UIShockTroopMemberDetailPopup.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "screens/guild/MemberDetailPopupImpl.h"
#include "screens/guild/UIGuildMemberListPopup.h"
#include "screens/guild/ViewMemberInfoPage.h"
#include "screens/shock_troop/ShockTroopRefusals.h"
#include "screens/shock_troop/UIShockTroopMemberListPopup.h"
#include "screens/shock_troop/UIShockTroopPanel.h"
#include "screens/widgets/CountGauge.h"
#include "services/ports/ChatSender.h"
#include "session/QXVantelManager.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "tables/shared/ShockTroopRows.h"

namespace ember {
namespace {

using vantel::GuildMemberRole;

constexpr TextId COUNT_LINE_TEXT{12006};
constexpr TextId NO_GUILD_TEXT{12353};
constexpr const char* COUNT_FORMAT = "({0})";

/// The names of the positions in the appointment texts; a troop appoints to these three alone.
TextId NameOfPosition(int position) {
    switch (static_cast<GuildMemberRole>(position)) {
        case GuildMemberRole::Master:
            return TextId{13326};
        case GuildMemberRole::ViceMaster:
            return TextId{13325};
        // Regular and every position not named above share this text.
        default:
            return TextId{13323};
    }
}

ShockTroopCalls& ShockTroops() {
    return QXVantelManager::Instance().Of<ShockTroopCalls>();
}

int MaxAmountIn(int position) {
    const vantel::ShockTroopsRoleData* role = ShockTroopCalls::GetShockTroopsRoleData(position);
    // A position without a role row has a limit of 0.
    return role ? role->maxAmount : 0;
}

int HeldIn(int position) {
    // The counts may not be there at all, or may lack a position that nobody holds. Both read as
    // 0.
    const auto& counts = ShockTroops().CurrentShockTroopssMemberCountMap();
    if (!counts) {
        return 0;
    }
    const auto held = counts->find(static_cast<GuildMemberRole>(position));
    return held == counts->end() ? 0 : held->second;
}

int MyShockTroopId() {
    const auto& troop = ShockTroops().MyShockTroopDto();
    // The stored record comes first; the id that the session keeps by itself serves when there is
    // no record.
    return troop ? troop->id : ShockTroops().ShockTroopId();
}

}  // namespace

// The template's members are defined in the Impl header, so they are instantiated here for the
// troop's member type.
template class MemberDetailPopup<vantel::ShockTroopMemberUnitDto>;
REGISTER_COMPONENT(UIShockTroopMemberDetailPopup);

bool UIShockTroopMemberDetailPopup::MayControl(int position) {
    // A player without a role row controls no position, which hides every button that depends on
    // this check.
    const vantel::ShockTroopsRoleData* mine = ShockTroops().MyShockTroopRoleData();
    return mine && std::ranges::find(mine->controlAbleRoles, static_cast<GuildMemberRole>(position)) !=
                       mine->controlAbleRoles.end();
}

std::string UIShockTroopMemberDetailPopup::GetButtonText(int position) {
    // One vice master held out of a limit of two reads "(1/2)".
    return Format(COUNT_FORMAT, CountGauge::Pair(HeldIn(position), MaxAmountIn(position)));
}

void UIShockTroopMemberDetailPopup::RefreshUI() {
    const vantel::ShockTroopMemberUnitDto& member = _shockTroopMemberUnitDto;
    const vantel::ShockTroopsRoleData* role = ShockTroopCalls::GetShockTroopsRoleData(member.position);
    // A button needs both the right to control the target position and a member who does not hold
    // it yet. For a vice master on view, the vice master button is hidden even when the player
    // controls that position, while the regular button may show.
    const auto shownFor = [&member](GuildMemberRole target) {
        return MayControl(static_cast<int>(target)) && member.position != static_cast<int>(target);
    };
    const int viceMaster = static_cast<int>(GuildMemberRole::ViceMaster);
    // The elder and senior buttons are switched off outright, since the shared page has them and a
    // troop appoints to neither. Expulsion looks at the position that the member holds now,
    // whereas each appointment looks at the position to be given. A position without a row shows
    // an empty name, and a member without a guild gets a text that stands in for the guild's name.
    _viewMemberInfoPage->SetTextName(member.characterNickname)
        .SetTextPosition(role ? Localization::Dev(role->lmk) : "")
        .SetTextGuildName(member.guildName.empty() ? Localization::Dev(NO_GUILD_TEXT) : member.guildName)
        .SetTextSubMaster(Localization::Dev(COUNT_LINE_TEXT, Localization::Dev(NameOfPosition(viceMaster)),
                                            GetButtonText(viceMaster)))
        .SetActiveMasterButton(shownFor(GuildMemberRole::Master))
        .SetOnClickMasterAppoint([this] { ConfirmAppoint(static_cast<int>(GuildMemberRole::Master)); })
        .SetActiveSubMasterButton(shownFor(GuildMemberRole::ViceMaster))
        .SetOnClickSubMasterAppoint([this] { ConfirmAppoint(static_cast<int>(GuildMemberRole::ViceMaster)); })
        .SetActiveRegularButton(shownFor(GuildMemberRole::Regular))
        .SetOnClickRegularAppoint([this] { ConfirmAppoint(static_cast<int>(GuildMemberRole::Regular)); })
        .SetActiveElderButton(false)
        .SetActiveSeniorButton(false)
        .SetActiveKickOutButton(MayControl(member.position))
        .SetOnClickKickOut([this] { ConfirmKickOut(); })
        .SetImageProfile(GuildMemberRows::PortraitOf(member.appearanceType));
}

TextId UIShockTroopMemberDetailPopup::PositionName(int position) const {
    return NameOfPosition(position);
}

const std::vector<vantel::ShockTroopMemberUnitDto>* UIShockTroopMemberDetailPopup::GroupMembers() const {
    const auto& troop = ShockTroops().MyShockTroopDto();
    // Points into the session's record instead of copying it, so it must not be kept past a
    // reload. Null means that there is no troop.
    return troop ? &troop->shockTroopMembers : nullptr;
}

int UIShockTroopMemberDetailPopup::HeldCount(int position) const {
    // The same count as GetButtonText shows, which is static and so calls the helper directly.
    return HeldIn(position);
}

int UIShockTroopMemberDetailPopup::MaxAmountOf(int position) const {
    return MaxAmountIn(position);
}

Task<vantel::ResponseBase> UIShockTroopMemberDetailPopup::SendChangePosition(int characterId, int position) {
    return ShockTroops().AsyncShockTroopChangePosition(MyShockTroopId(), characterId, position);
}

Task<vantel::ResponseBase> UIShockTroopMemberDetailPopup::SendKickOut(int characterId) {
    return ShockTroops().AsyncShockTroopKickOut(MyShockTroopId(), characterId);
}

void UIShockTroopMemberDetailPopup::Announce(const vantel::ShockTroopMemberUnitDto& member, TextId form,
                                             int position) {
    // The troop id is the member's own here, not the one from MyShockTroopId that the requests
    // use.
    ChatSender::SendShockTroopSystemMessage(member.characterNickname, form, member.shockTroopId, position);
}

void UIShockTroopMemberDetailPopup::ShowKickOutRefusal(int successCode) {
    ShockTroopRefusals::ShowMemberActRefusal(successCode);
}

void UIShockTroopMemberDetailPopup::ReloadPanel() {
    const Ref<UIShockTroopMemberListPopup> list = UIManagedPanel::Get<UIShockTroopMemberListPopup>();
    if (const Ref<UIShockTroopPanel> panel = UIManagedPanel::Get<UIShockTroopPanel>()) {
        // The list draws from the stored troop, so it is refreshed in the callback rather than
        // straight away. The Ref is captured by value because the callback may run after this
        // method has returned.
        panel->ReloadIfOpen(static_cast<int>(ShockTroopTabType::INFO), [list] {
            if (list) {
                list->RefreshUI();
            }
        });
    }
}

}  // namespace ember
