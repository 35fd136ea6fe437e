#pragma once

#include "backend/framework/Context.h"

/// The final tower's global ranking of the highest floor cleared, across every server.
namespace ember::backend::FinalTower {

constexpr const char* BOARD = "FinalTower";

/// The floors that a character at this adventure stage could sweep at once: those whose fast sweep the
/// boss stages it has passed allow. A generated character climbs this far.
int SweepableFloors(Context& context, int stage);

}  // namespace ember::backend::FinalTower
