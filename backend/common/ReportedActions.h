#pragma once

#include <cstdint>

#include "backend/framework/Context.h"
#include "tables/shared/MissionPassMissionType.h"

/// The actions that only the game sees (a summon, a key used, a raid cleared) and reports for the missions
/// and quests that count them. A report counts as one action, no larger than the game makes at once, and a
/// feature's reports count only as fast as the game can act: a few at once, then one every few seconds.
namespace ember::backend {

/// Announced by a call that does what a mission or a quest counts, of a type that the server sees done.
struct ActionSeen {
    int characterId = 0;
    vantel::MissionPassMissionType type = vantel::MissionPassMissionType::Undefined;
    int64_t amount = 0;
};

}  // namespace ember::backend

namespace ember::backend::ReportedActions {

/// No action of the game, with its animation and its result, is done sooner.
constexpr TimeSpan SHORTEST_ACTION = TimeSpan::FromSeconds(3);

/// How many actions a feature's reports may bring at once, as when one clear of every raid reports each.
struct Pace {
    const char* feature;
    int burst = 1;
};

/// Whether the server sees the type's actions itself (`ActionSeen`, or a spend of a currency that it counts),
/// so that the game's reports of them count for nothing.
bool IsSeenHere(vantel::MissionPassMissionType type);

/// The most that one action of the type makes: a batch (a summon, keys used together) or one.
int64_t MostAtOnce(vantel::MissionPassMissionType type);

/// The part of a report that counts: at most one action's worth of its type, and nothing while the feature
/// has had its actions' worth for the time since the last counted ones.
int64_t Counted(Context& context, int characterId, const Pace& pace, vantel::MissionPassMissionType type,
                int64_t amount);

}  // namespace ember::backend::ReportedActions
