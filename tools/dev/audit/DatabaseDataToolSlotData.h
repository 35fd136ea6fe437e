#pragma once

#include <memory>
#include <string>

#include "engine/base/Decimal.h"
#include "player/records/PlayerRecords.h"

namespace ember {

/// One player as the audit found them, kept apart from the live state so that many can be held at once.
/// Loading a player copies into a new one what the audits and the rows read of the live records; the rest
/// stays as a new player's. Nothing changes it afterwards.
using DatabaseDataToolUserData = PlayerRecords;

/// What the audits and the rows read of `live`. A late player's other records (their awakenings above all)
/// are most of their size, and ten thousand whole copies would not fit in the memory; a restore reads the
/// export again, so it needs none of them.
DatabaseDataToolUserData AuditedPartOf(const PlayerRecords& live);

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
