#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "screens/guild/MemberListPopup.h"
#include "sdk/cloud/guild/GuildRecords.h"

namespace ember {

/// The guild's members, with their weekly contribution.
using GuildMemberListSource = MemberListSource<vantel::GuildMemberUnitDto>;

/// The members of the player's guild: see `MemberListPopup`.
class UIGuildMemberListPopup : public MemberListPopup<GuildMemberListSource> {};

/// What a member row shows of any guild or troop member, in the member lists and the join requests.
namespace GuildMemberRows {

/// Larger comes first: members active within the last minute by position, weekly contribution and stage,
/// then the others by their last activity.
double ActivitySortKey(int position, int weeklyContributionPoint, int stage,
                       const std::string& lastUpdateTimeUtc, DateTime nowKst);
/// False within `gapSeconds` of the last action let through, which `last` keeps.
bool PassesClickGuard(std::optional<DateTime>& last, float gapSeconds);

std::string StageText(int stage);
std::string StateText(const std::string& lastUpdateTimeUtc);
std::string PortraitOf(int appearanceType);
/// The other player's sheet, on the player's own server.
void OpenProfile(int characterId);

}  // namespace GuildMemberRows

}  // namespace ember
