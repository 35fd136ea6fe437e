#pragma once

#include <string>
#include <vector>

#include "backend/framework/Context.h"
#include "sdk/cloud/shock_troop/ShockTroopRecords.h"
#include "tables/shared/GuildRows.h"

// What the troops' routes, their storage and the world's troops share.

namespace ember::backend::ShockTroops {

struct FoundedTroop {
    int serverId = 0;
    std::string name;
    int joinType = 0;
    /// The three layers as JSON.
    std::string marks;
    int exp = 0;
};

/// The first member is the master, the next two are vice masters and the rest regular members. Returns its
/// id.
int FoundTroop(Context& context, const FoundedTroop& troop, const std::vector<int>& members);

/// In any case.
bool IsNameTaken(Context& context, const std::string& name);
/// The pictures of one layer of the mark table, or its colours.
int MarkRowCount(Context& context, vantel::GuildMarkType type);
/// By the troop's level, which follows its experience.
int MaxMemberCount(Context& context, int exp);

/// Who a character is to its troop: its name, stage and last activity.
vantel::ShockTroopMemberUnitDto ProfileOf(Context& context, int characterId);

}  // namespace ember::backend::ShockTroops

namespace ember::backend::ShockTroopStorage {

/// Mails whatever the troop's storage holds to the character and empties it.
void HandOver(Context& context, int troopId, int characterId);

}  // namespace ember::backend::ShockTroopStorage
