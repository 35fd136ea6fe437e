#pragma once

#include "backend/framework/Context.h"
#include "sdk/cloud/final_tower/FinalTowerRecords.h"

/// The final tower's global ranking of the highest floor cleared, across every server.
namespace ember::backend::FinalTower {

constexpr const char* BOARD = "FinalTower";

/// The floors that a character at this adventure stage could sweep at once: those whose fast sweep the
/// boss stages it has passed allow. A generated character climbs this far.
int SweepableFloors(Context& context, int stage);

/// The highest floor that the server believes the character cleared; 0 for none.
int BestFloor(Context& context, int characterId);

/// The places from `start` to `stop`, both counted from 0, and the character's own.
vantel::ResponseFinalTowerRank Ranking(Context& context, int characterId, int start, int stop);

}  // namespace ember::backend::FinalTower
