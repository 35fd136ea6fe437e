#pragma once

#include <cstdint>

#include "tables/shared/MissionPassMissionType.h"

// What the guild's calls write into the user state.

namespace ember::GuildPlayer {

/// The user state's `SetStoreItemCount`, which saves the sub data.
void SetStoreItemCount(int64_t storeId, int count);

/// The user state's `AddNewUserEventQuestData`.
void AddNewUserEventQuestData(vantel::MissionPassMissionType type, int64_t value);

}  // namespace ember::GuildPlayer
