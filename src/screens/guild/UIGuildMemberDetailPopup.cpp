/*
 * Fills the page of one guild member and supplies the shared member popup with what is particular
 * to a guild. RefreshUI reads the stored member record and the session's guild state, then writes
 * names, scores, position counts and buttons into the page. The base template reaches position
 * names, counts, limits, requests and chat news through the small overrides at the end. Which
 * buttons appear depends on the roles that the player's own role may control. ReloadPanel passes a
 * callback to the guild panel, and that callback redraws the member list.
 */
#include "screens/guild/UIGuildMemberDetailPopup.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "screens/guild/MemberDetailPopupImpl.h"
#include "screens/guild/UIGuildMemberListPopup.h"
#include "screens/guild/UIGuildPanel.h"
#include "screens/guild/ViewMemberInfoPage.h"
#include "screens/widgets/CountGauge.h"
#include "services/ports/ChatSender.h"
#include "session/QXVantelManager.h"
#include "session/guild/GuildCalls.h"

namespace ember {
namespace {

using vantel::GuildMemberRole;

constexpr TextId COUNT_LINE_TEXT{12006};
constexpr const char* COUNT_FORMAT = "({0})";

/// The names of the positions in the appointment texts, which differ from the role rows' own.
TextId NameOfPosition(int position) {
    // Regular shares the default branch with any value outside the four named roles, so an unknown
    // position still gets a name.
    switch (static_cast<GuildMemberRole>(position)) {
        case GuildMemberRole::Master:
            return TextId{11967};
        case GuildMemberRole::ViceMaster:
            return TextId{11966};
        case GuildMemberRole::Elder:
            return TextId{11965};
        case GuildMemberRole::Senior:
            return TextId{11964};
        default:
            return TextId{11963};
    }
}

GuildCalls& Guild() {
    return QXVantelManager::Instance().Of<GuildCalls>();
}

// The list belongs to the player's own role, so one test serves both the member's present
// position, for the kick-out, and a target position, for an appointment. An empty list permits
// nothing.
bool MayControl(int position) {
    const std::vector<GuildMemberRole>& roles = Guild().MyGuildRoleData().controlAbleRoles;
    return std::ranges::find(roles, static_cast<GuildMemberRole>(position)) != roles.end();
}

// A missing map and a position without an entry both count as 0. The local shared pointer keeps
// the map alive during the lookup.
int HeldIn(int position) {
    const std::shared_ptr<const GuildCalls::MemberCountMap> counts = Guild().CurrentMemberCountMap();
    if (!counts) {
        return 0;
    }
    const auto held = counts->find(static_cast<GuildMemberRole>(position));
    return held == counts->end() ? 0 : held->second;
}

// The position's name is localized first and then goes into the line's text as an argument,
// followed by the bracketed count.
std::string CountLine(int position) {
    return Localization::Dev(COUNT_LINE_TEXT, Localization::Dev(NameOfPosition(position)),
                             UIGuildMemberDetailPopup::GetButtonText(position));
}

}  // namespace

// The template's bodies come from MemberDetailPopupImpl.h, so the instantiation has to stand in a
// file that includes it.
template class MemberDetailPopup<vantel::GuildMemberUnitDto>;
REGISTER_COMPONENT(UIGuildMemberDetailPopup);

std::string UIGuildMemberDetailPopup::GetButtonText(int position) {
    return Format(COUNT_FORMAT,
                  CountGauge::Pair(HeldIn(position), GuildCalls::GetGuildRoleData(position).maxAmount));
}

// The result points into the session's guild record and is not a copy: test it for null, which
// means no guild is loaded, and do not keep it across a reload.
const std::vector<vantel::GuildMemberUnitDto>* UIGuildMemberDetailPopup::GroupMembers() const {
    const auto& guild = Guild().MyGuildDto();
    return guild ? &guild->guildMembers : nullptr;
}

void UIGuildMemberDetailPopup::RefreshUI() {
    const vantel::GuildMemberUnitDto& member = _guildMemberUnitDto;
    const vantel::GuildRoleData& role = GuildCalls::GetGuildRoleData(member.position);
    const auto& guild = Guild().MyGuildDto();
    // The position text and the kick-out button follow the member's position, not the player's.
    // The guild name is empty while no guild is loaded.
    _viewMemberInfoPage->SetTextName(member.characterNickname)
        .SetTextPosition(Localization::Dev(role.lmk))
        .SetTextWeekScore(std::to_string(member.weeklyContributionPoint))
        .SetTextTotalScore(std::to_string(member.totalContributionPoint))
        .SetTextGuildName(guild ? guild->name : std::string{})
        .SetTextSubMaster(CountLine(static_cast<int>(GuildMemberRole::ViceMaster)))
        .SetTextElder(CountLine(static_cast<int>(GuildMemberRole::Elder)))
        .SetTextSenior(CountLine(static_cast<int>(GuildMemberRole::Senior)))
        .SetImageProfile(GuildMemberRows::PortraitOf(member.appearanceType))
        .SetActiveKickOutButton(MayControl(member.position))
        .SetOnClickKickOut([this] { ConfirmKickOut(); });
    // All five roles are passed, the member's own included, because SetAppointButton also hides
    // buttons; one left out would keep the state of the member shown before.
    for (const GuildMemberRole target :
         {GuildMemberRole::Master, GuildMemberRole::ViceMaster, GuildMemberRole::Elder,
          GuildMemberRole::Senior, GuildMemberRole::Regular}) {
        SetAppointButton(static_cast<int>(target));
    }
}

void UIGuildMemberDetailPopup::SetAppointButton(int position) {
    // A button needs a controllable target that the member does not hold yet. If the player
    // controls Senior and Regular and the member is a Senior, only the Regular button shows.
    const bool shown = MayControl(position) && _guildMemberUnitDto.position != position;
    // The position is captured by value because the click comes long after this call has returned.
    auto appoint = [this, position] { ConfirmAppoint(position); };
    ViewMemberInfoPage& page = *_viewMemberInfoPage;
    switch (static_cast<GuildMemberRole>(position)) {
        case GuildMemberRole::Master:
            page.SetActiveMasterButton(shown).SetOnClickMasterAppoint(appoint);
            break;
        case GuildMemberRole::ViceMaster:
            page.SetActiveSubMasterButton(shown).SetOnClickSubMasterAppoint(appoint);
            break;
        case GuildMemberRole::Elder:
            page.SetActiveElderButton(shown).SetOnClickElderAppoint(appoint);
            break;
        case GuildMemberRole::Senior:
            page.SetActiveSeniorButton(shown).SetOnClickSeniorAppoint(appoint);
            break;
        default:
            page.SetActiveRegularButton(shown).SetOnClickRegularAppoint(appoint);
            break;
    }
}

TextId UIGuildMemberDetailPopup::PositionName(int position) const {
    return NameOfPosition(position);
}

int UIGuildMemberDetailPopup::HeldCount(int position) const {
    return HeldIn(position);
}

int UIGuildMemberDetailPopup::MaxAmountOf(int position) const {
    return GuildCalls::GetGuildRoleData(position).maxAmount;
}

// The guild id is the session's, which UIGuildPanel sets on each successful reload.
Task<vantel::ResponseBase> UIGuildMemberDetailPopup::SendChangePosition(int characterId, int position) {
    return Guild().AsyncChangePosition(Guild().GuildId(), characterId, position);
}

Task<vantel::ResponseBase> UIGuildMemberDetailPopup::SendKickOut(int characterId) {
    return Guild().AsyncKickOut(Guild().GuildId(), characterId);
}

void UIGuildMemberDetailPopup::Announce(const vantel::GuildMemberUnitDto& member, TextId form, int position) {
    ChatSender::SendGuildSystemMessage(member.characterNickname, form, member.guildId, position);
}

// The list is captured by value because the callback may outlive this call. It is redrawn from
// that callback alone, so without a guild panel nothing is redrawn.
void UIGuildMemberDetailPopup::ReloadPanel() {
    const Ref<UIGuildMemberListPopup> list = UIManagedPanel::Get<UIGuildMemberListPopup>();
    if (const Ref<UIGuildPanel> panel = UIManagedPanel::Get<UIGuildPanel>()) {
        panel->ReloadIfOpen(GuildTabType::INFO, [list] {
            if (list) {
                list->RefreshUI();
            }
        });
    }
}

}  // namespace ember
