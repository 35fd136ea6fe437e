#pragma once

#include "sdk/cloud/account/AccountRecords.h"

namespace ember::Player {

/// Takes the balances that the server counts as the player's own. A save that claims more than the server
/// counted is corrected, and the log says so, since only the server's count can be spent.
void TakeServerBalances(const vantel::ServerDataCurrency& balances);

}  // namespace ember::Player
