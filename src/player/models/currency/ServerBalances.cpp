/*
 * Writes each balance from the server over the player's own count of that item, and logs a warning
 * where the player's count was the higher one.
 */
#include "player/models/currency/ServerBalances.h"

#include "core/log/DebugWrapper.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"

namespace ember::Player {
namespace {

/// A currency entry with this key names none.
constexpr int NO_CURRENCY_KEY = 0;

}  // namespace

void TakeServerBalances(const vantel::ServerDataCurrency& balances) {
    ItemRules& items = UserInfoManager::Instance().Items();
    for (const vantel::CurrencyKeyValue& entry : balances.list) {
        if (entry.key == NO_CURRENCY_KEY) {
            continue;
        }
        const Decimal counted(entry.value);
        const Decimal held = items.GetItemCount(entry.key, true);
        if (held > counted) {
            DebugWrapper::LogWarningFormat("The save held {0} of item {1}, the server counts {2}: corrected",
                                           held.ToString(), entry.key, counted.ToString());
        }
        // Set in both directions: with 100 counted, a held 120 is logged and lowered, a held 80
        // raised silently.
        items.SetItem(entry.key, counted);
    }
}

}  // namespace ember::Player
