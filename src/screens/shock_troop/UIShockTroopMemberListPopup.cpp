/*
 * Gives the shared member list popup its troop data: the roster from the session's stored troop,
 * the names from the role rows, and the detail popup for a chosen member.
 */
#include "screens/shock_troop/UIShockTroopMemberListPopup.h"

#include "core/texts/Localization.h"
#include "screens/guild/MemberListPopupImpl.h"
#include "screens/shock_troop/UIShockTroopMemberDetailPopup.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "tables/shared/ShockTroopRows.h"

namespace ember {

template <>
std::vector<vantel::ShockTroopMemberUnitDto> ShockTroopMemberListSource::Roster() {
    const auto& troop = QXVantelManager::Instance().Of<ShockTroopCalls>().MyShockTroopDto();
    // No troop gives an empty roster.
    return troop ? troop->shockTroopMembers : std::vector<vantel::ShockTroopMemberUnitDto>{};
}

template <>
std::string ShockTroopMemberListSource::PositionText(int position) {
    const vantel::ShockTroopsRoleData* role = ShockTroopCalls::GetShockTroopsRoleData(position);
    return role ? Localization::Dev(role->lmk) : "";
}

template <>
bool ShockTroopMemberListSource::MayControl(int position) {
    // Asks the detail popup's own rule, so that the list and the popup agree on whom the player
    // controls.
    return UIShockTroopMemberDetailPopup::MayControl(position);
}

template <>
std::string ShockTroopMemberListSource::ScoreText(const Member& /*member*/) {
    return "";
}

template <>
void ShockTroopMemberListSource::OpenDetail(const Member& member) {
    PushPanel<UIShockTroopMemberDetailPopup>(member);
}

// Must follow the specialisations above, which have to be declared before the template uses them.
template class MemberListPopup<ShockTroopMemberListSource>;
REGISTER_COMPONENT(UIShockTroopMemberListPopup);

}  // namespace ember
