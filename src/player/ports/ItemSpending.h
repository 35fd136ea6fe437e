#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "sdk/cloud/currency/CurrencyRecords.h"

// Who must hear that items were spent.

namespace ember {

/// The session's `ItemConsumeAsync`: the backend's answer, a success without a session.
Task<vantel::ResponseBase> RequestItemConsume(int64_t paidItemId, int count, int instantPackageDataId,
                                              bool isInstantConsume, std::string tag);

/// The session's `GrantAsync`, for a gain that the game has granted. Nothing without a session. A grant
/// that has an id of its own, as a store's receipt, is sent under it; any other under a new one.
Task<> RequestCurrencyGrant(vantel::CurrencyGrantSource source, int64_t id, std::string grantId = {});

/// As `RequestCurrencyGrant`, for a gain that the game grants only once the server has counted it: whether
/// it did. A refusal or a lost answer is false; a game signed in to no character, which nothing counts, true.
Task<bool> RequestCountedGrant(vantel::CurrencyGrantSource source, int64_t id);

/// As `RequestCurrencyGrant`, for goods that the server delivers for a store's receipt: the balances that the
/// server counts once it has taken it. A refusal, a lost answer or a game signed in to no character is none,
/// and the purchase is to be completed again later; the receipt has the server count it once.
Task<std::optional<vantel::ServerDataCurrency>> RequestStoreDelivery(vantel::CurrencyGrantSource source,
                                                                     int64_t id, std::string receipt);

/// Whether the game has signed in to a character, for which the server counts what it delivers.
bool CountsAtTheServer();

/// The session's `OpenStorePurchaseAsync`: the id of the purchase that the server opened for what the
/// source's row sells, which the store's transaction is to carry, or none when the server refused it. Empty
/// without a character, for which no grant is reported either.
Task<std::optional<std::string>> OpenStorePurchase(vantel::CurrencyGrantSource source, int64_t id);

/// Starts the mission pass model's `AsyncMissionPassClearMission` for `UseChallengeKey`.
void CountChallengeKeysForMissionPass(int64_t count);

/// Starts the beast demon event model's `AsyncQuestClear` for its challenge key quest.
void CountChallengeKeysForBeastDemonEvent(int64_t count);

}  // namespace ember
