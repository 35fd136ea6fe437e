#pragma once

#include "session/save/LocalSaveDataType.h"

namespace ember {
struct PlayerRecords;
}

/// The game only ever saves rows that its tables have: a training mission, a quest, a promotion, an ability,
/// a doll. A loaded record that names another was written by something else, and would show as an empty row
/// or a bare limit; such a value is refused as it is read, and the record keeps what a new player has there.
/// A table that is not loaded judges nothing.
namespace ember::UnknownRows {

/// Answers how many values were refused; each is logged.
int Refuse(PlayerRecords& records, LocalSaveDataType type);

}  // namespace ember::UnknownRows
