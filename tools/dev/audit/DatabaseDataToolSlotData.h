#pragma once

#include <memory>
#include <string>

#include "engine/base/Decimal.h"
#include "player/records/PlayerRecords.h"

namespace ember {

/// One player as the audit found them: the whole saved state, kept apart from the live one so that many can
/// be held at once. Loading a player copies the live records into a new one, which nothing changes
/// afterwards.
using DatabaseDataToolUserData = PlayerRecords;

/// One row of an audit's result.
struct DatabaseDataToolSlotData {
    DatabaseDataToolSlotData(std::shared_ptr<const DatabaseDataToolUserData> user, Decimal value)
        : userData(std::move(user)), Value(value) {}
    DatabaseDataToolSlotData(std::shared_ptr<const DatabaseDataToolUserData> user, Decimal value,
                             std::string text)
        : userData(std::move(user)), Value(value), ValueText(std::move(text)) {}

    std::shared_ptr<const DatabaseDataToolUserData> userData;
    /// The sort key of the audits that sort, and what the row shows when it has no text.
    Decimal Value;
    std::string ValueText;
};

}  // namespace ember
