#pragma once

#include <cstdint>

#include "tables/shared/MissionPassMissionType.h"

namespace ember::backend {
struct Context;
}

/// What other features' calls tell the beast demon event: the summons that its pass counts and the actions
/// that its quests count, which the game does not report for itself. Each counts only within a running run.
namespace ember::backend::BeastDemonEvents {

void CountSummons(Context& context, int characterId, int count);
void CountQuest(Context& context, int characterId, vantel::MissionPassMissionType type, int64_t amount);

}  // namespace ember::backend::BeastDemonEvents
