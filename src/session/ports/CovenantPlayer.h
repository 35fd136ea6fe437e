#pragma once

#include <cstdint>
#include <string>

#include "tables/shared/BuffType.h"

// What the covenant's calls read from and write into the user state.

namespace ember::CovenantPlayer {

/// The user state's `SetStoreItemCount`, which saves the sub data.
void SetStoreItemCount(int64_t storeId, int count);

/// The user state's `GetUserName`; empty without a player.
std::string GetUserName();

/// The buff of the covenant's season pass; 0 without the pass or without a player.
float GetContractPassBuffValue(vantel::BuffType buff);

}  // namespace ember::CovenantPlayer
