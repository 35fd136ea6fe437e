#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "player/records/ActivityType.h"
#include "tables/shared/CurrencyType.h"

/// What sets the currencies apart from other items.
namespace ember::Currencies {

/// The totals of the activity log that count one item.
struct Activities {
    ActivityType gain;
    std::optional<ActivityType> spend;
};

std::optional<Activities> ActivitiesOf(int64_t itemId);

/// Whether the ids of a currency type are forms of one currency, such as its paid and free forms. `ETC` files
/// unrelated goods under one type, and a row without a type names no currency: each of those is alone.
bool IsOneCurrency(vantel::CurrencyType type);

/// The ids under which this item's currency is held, such as a free and a paid form, in the order in which
/// they are spent. Empty for an item that is no such currency.
std::vector<int64_t> KeysOf(int64_t itemId);

/// Whether the backend counts this currency, so that a spend of it that the game makes alone must go
/// through the backend, or the next load takes it back. Red gems always are.
bool IsServerCounted(int64_t itemId);

/// The analytics user property that includes this item. Empty for most.
std::string_view UserPropertyOf(int64_t itemId);

/// Whether it is one of the seasonal event's currencies.
bool IsSeasonal(int64_t itemId);

}  // namespace ember::Currencies
