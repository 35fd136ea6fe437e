#pragma once

#include "screens/guild/JoinListPopup.h"
#include "sdk/cloud/guild/GuildRecords.h"

namespace ember {

/// The guild's join requests.
using GuildJoinListSource = JoinListSource<vantel::GuildMemberUnitDto>;

/// The players who asked to join the player's guild: see `JoinListPopup`.
class UIGuildJoinListPopup : public JoinListPopup<GuildJoinListSource> {};

}  // namespace ember
