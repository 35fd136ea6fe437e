#pragma once

#include <string>
#include <string_view>

#include "engine/json/ValueRef.h"
#include "session/save/LocalSaveDataType.h"

namespace ember {
struct PlayerRecords;
}

/// Turns each of a player's records into its JSON and back. For `NONE` and for an undefined type a call logs
/// an error, and answers with "null" or false.
namespace ember::SaveCodec {

std::string Write(const PlayerRecords& records, LocalSaveDataType type);

/// The record of a player who never had one: zeros, and null for texts and collections.
std::string WriteEmpty(LocalSaveDataType type);

/// Replaces one record. Unknown fields are passed over and missing ones are zero, apart from the few that are
/// required. A damaged text is logged and changes nothing.
[[nodiscard]] bool Read(PlayerRecords& records, LocalSaveDataType type, std::string_view json);

/// Whether the text reads as the record, tried aside: nothing changes and nothing is logged. False for a
/// type without a record.
bool Reads(LocalSaveDataType type, std::string_view json);

/// The record itself, for code that walks its fields. Throws `ArgumentError` for a type without a record.
ValueRef RecordOf(PlayerRecords& records, LocalSaveDataType type);

/// Whether the record holds real player data. One that has no such test does.
bool IsValidData(const PlayerRecords& records, LocalSaveDataType type);

}  // namespace ember::SaveCodec
