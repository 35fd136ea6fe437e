#pragma once

#include <string>

#include "engine/async/Task.h"

// Who must hear that items were spent.

namespace ember {

/// The session's `ItemConsumeAsync`. True when the backend accepts it.
Task<bool> RequestItemConsume(int64_t paidItemId, int count, int instantPackageDataId, bool isInstantConsume,
                              std::string tag);

/// Starts the mission pass model's `AsyncMissionPassClearMission` for `UseChallengeKey`.
void CountChallengeKeysForMissionPass(int64_t count);

/// Starts the beast demon event model's `AsyncQuestClear` for its challenge key quest.
void CountChallengeKeysForBeastDemonEvent(int64_t count);

}  // namespace ember
