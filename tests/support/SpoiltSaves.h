#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"
#include "session/save/LocalSaveDataType.h"

/// Saves with one number spoilt at a time, as a damaged disk, a changed backend or another player's upload
/// can hand them over, and what a player and a snapshot make of them. The numbers are found in the fields
/// that each record lists, with the first entry of each list and map, so that a new field is swept as soon as
/// it is saved.
namespace ember::SpoiltSaves {

/// Every record, under its name in the cloud copy.
using Save = JsonObject;

/// One step from a record down to a number: a field by its name, or else the first entry of a list or map.
struct Step {
    std::string field;

    bool IsEntry() const { return field.empty(); }
};

/// What a number is turned into: the JSON that stands in its place, or nothing for a field taken out.
struct Spoil {
    std::string name;
    std::optional<JsonValue> json;
};

/// One number of one record, spoilt one way. A spoilt key renames the first entry of its map, or copies it
/// under that key where `isCopy`.
struct Case {
    LocalSaveDataType type = LocalSaveDataType::NONE;
    std::vector<Step> path;
    bool isKey = false;
    Spoil spoil;
    bool isCopy = false;

    /// As "SKILL.SkillMap[0].Arousal highest".
    std::string Name() const;
};

/// The save that pins the format, in which every field of every record has a value. The shipped tables must
/// be loaded.
Save LateGame();

/// Each number of the record made negative, the lowest and the highest that its type holds, not finite where
/// it can be, and missing; each saved time at either end of the calendar, and missing. The shipped tables
/// must be loaded, as the loader refuses rows that they lack.
std::vector<Case> CasesOf(const Save& save, LocalSaveDataType type);

/// The first entry of each map of the record copied under a second key, the highest that the key's type
/// holds, which no table has: as a save that lists one thing twice, or wears it in a slot that the game
/// lacks.
std::vector<Case> CopiesOf(const Save& save, LocalSaveDataType type);

/// Throws `ArgumentError` when the save lacks the number, which would leave the case untried.
Save Spoilt(Save save, const Case& spoilt);

/// Loads the save as the loader does for the player who plays it, starts the game's rules on it, and reads
/// what the screens and a fight read, and the save it would write. Answers with each figure that is not
/// finite.
std::vector<std::string> PlayAsThePlayer(const Save& save);

/// Builds the snapshot that a profile or a fight builds from another player's upload, and reads it. Answers
/// with each figure that is not finite.
std::vector<std::string> PlayAsAnOpponent(const Save& save);

/// What a snapshot built from the save reads: every stat of every source, the totals, the battle power and
/// each owned skill, by name. Empty when a record of the save is refused.
std::map<std::string, double> FiguresOfAnOpponent(const Save& save);

}  // namespace ember::SpoiltSaves
