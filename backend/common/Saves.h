#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "backend/framework/Context.h"
#include "backend/framework/Messages.h"
#include "backend/framework/Refusal.h"
#include "engine/json/JsonValue.h"
#include "sdk/cloud/save/SaveRecords.h"

namespace ember::backend {

/// Announced after an upload.
struct SaveStored {
    int characterId = 0;
    const std::vector<std::string>& keys;

    bool Has(std::string_view key) const { return std::ranges::find(keys, key) != keys.end(); }
};

/// Announced when another player looks at a character, so that features can add what they keep of it.
struct OpponentViewed {
    /// Where the game asks for no content, or for one that has no loadout of its own.
    static constexpr int NO_CONTENT = -1;

    int characterId = 0;
    JsonObject& answer;
    /// The content that the view is asked for: a fight there wears the loadout assigned to it.
    int contentId = NO_CONTENT;
};

/// An upload, read and checked before its turn at the database: its tables unpacked within the bounds of a
/// save and read as their records. What the checks refused is refused in turn, after the save token's check.
struct PreparedUpload {
    struct Table {
        std::string key;
        /// As it is kept: without the key that signs in.
        std::string stored;
        /// What it unpacks to, by which the whole save is bounded.
        size_t jsonBytes = 0;
        size_t jsonValues = 0;
        /// What another player sees of it; absent for a table that a sheet and a fight do not read.
        std::optional<std::string> shown;
        /// The fields that other features read of it, as JSON.
        std::string brief;
    };

    vantel::PutDataBody body;
    std::vector<Table> tables;
    std::optional<Refusal> refusal;

    static PreparedUpload Prepare(const Request& request);
};

/// The cloud saves. A save is a set of tables, each kept exactly as it was uploaded.
namespace Saves {

/// The fields of a player's table that other features read (the boards' scores, the ad pass, the look), as
/// JSON: they are picked out when the table comes, so that no call parses a whole table. Absent when the
/// table was never uploaded, or is not read again.
std::optional<std::string> BriefOf(Context& context, int characterId, const std::string& key);

/// As others see it: a generated character's is that of the save of the step that it has reached.
std::optional<std::string> ShownBriefOf(Context& context, int characterId, const std::string& key);

/// The look that picks the character's figure and portrait, as others see it; 0 for one that never saved it.
int AppearanceOf(Context& context, int characterId);

/// Every table of the character as plain JSON, by its key: a player's own, or the save of the step that a
/// generated character has reached, under its name. Neither holds the key that signs in.
JsonObject ExportedTablesOf(Context& context, int characterId);

/// Puts the tables back as the character's save, each checked as an upload's is, all or none. The game's own
/// copy then quotes a stale token, so it reads the save again rather than overwrite it.
void Replace(Context& context, int characterId, const JsonObject& tables);

/// Measures the tables stored before the backend measured them as they came, and makes what is shown and read
/// of them, at the start and before any call: a save beyond its bound shows only the tables within it.
void MeasureOlder(Context& context);

/// A table that is missing or does not fit the record reads as a new record: its content is the game's
/// affair.
template <class Record>
Record Parse(const std::optional<std::string>& json) {
    try {
        return Json::Parse<Record>(json.value_or("{}"));
    } catch (const ParseError&) {
        return {};
    }
}

/// Only the fields that `BriefOf` holds are read.
template <class Record>
Record Read(Context& context, int characterId, const std::string& key) {
    return Parse<Record>(BriefOf(context, characterId, key));
}

}  // namespace Saves

}  // namespace ember::backend
