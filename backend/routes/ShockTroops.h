#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/framework/Context.h"
#include "backend/routes/Guilds.h"
#include "sdk/cloud/labyrinth/LabyrinthRecords.h"  // the mark unit
#include "tables/shared/GuildRows.h"

namespace ember::backend {

/// A character's place in a troop.
struct TroopMembership {
    int troopId = 0;
    vantel::GuildMemberRole role = vantel::GuildMemberRole::Regular;
};

/// What others show of a troop: a flag holder, a ranking row.
struct TroopCard {
    int troopId = 0;
    std::string name;
    /// Background, decoration and symbol.
    std::vector<vantel::ShockTroopMarkUnitDto> marks;
    int memberCount = 0;
    int maxMemberCount = 0;
    int exp = 0;
};

/// A reward that a troop has earned, for its storage.
struct StoredReward {
    int objectType = 0;  // a `MailType`
    int objectId = 0;
    int amount = 0;
    int upgrade = 0;
    /// Unclaimed by then, the server hands it out among the members itself.
    TimeSpan lifetime = TimeSpan::FromDays(7);
};

/// The shock troops: groups of players beside the guild, with roles that the server checks for every act, a
/// defence order for the flag battles and a storage that their leaders divide among the members by mail.
namespace ShockTroops {

constexpr int NONE = -1;

/// Founds the generated characters' troops from the world's seed, once: a world that has them keeps them.
void PopulateWorld(Context& context, uint64_t seed);

/// Brings the world's troops up to their members' growth, and lets their masters answer waiting requests.
void GrowWorld(Context& context, const Guilds::WorldMoves& moves);

/// The character's troop, or `NONE`.
int TroopOf(Context& context, int characterId);
std::optional<TroopMembership> MembershipOf(Context& context, int characterId);

/// The troop that the character left last, or was sent away from, and when.
struct Departure {
    int troopId = NONE;
    DateTime left;
};
std::optional<Departure> LastDeparture(Context& context, int characterId);
/// Their character ids, in the order in which they defend.
std::vector<int> Members(Context& context, int troopId);
std::optional<TroopCard> Find(Context& context, int troopId);
/// Swaps the member with the one before it in the defence order; false when it stands first or is no member.
bool MoveUpInDefence(Context& context, int troopId, int characterId);

/// Returns the entry's storage id.
int AddToStorage(Context& context, int troopId, const StoredReward& reward);
/// The ranking's measure.
void AddExp(Context& context, int troopId, int exp);

}  // namespace ShockTroops

}  // namespace ember::backend
