#pragma once

#include <cstdint>
#include <string>

namespace ember::CommonUI {

// The helpers that need to know the player.

/// The stats of an artifact, and what they would become with more levels and polishing.
std::string GetArtifactDescText(int64_t artifactId, int addedLevel, int addedPolishingLevel,
                                bool includeEndawmentStat);

/// Whether an unfinished level mission leads to this stage.
bool ShouldShowAdventureStageReddot(int64_t stageId);

}  // namespace ember::CommonUI
