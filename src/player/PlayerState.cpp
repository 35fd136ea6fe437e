/*
 * Holds one player's records and guards them against being overwritten by a failed load. A record
 * that cannot be read is remembered by type and refused for saving until a good load or a full
 * clear. After each replacement the rules already made are told, so that they can drop what they
 * derived from the old records.
 */
#include "player/PlayerState.h"

#include "player/records/PlayerRecords.h"
#include "player/save/SaveCodec.h"
#include "player/save/UnknownRows.h"

namespace ember {

// One stat map per source: StatsOf uses the source's enum value as the index, so the values must
// run from 0 without gaps.
PlayerState::PlayerState(std::unique_ptr<PlayerServices> services)
    : services(std::move(services)),
      records(std::make_unique<PlayerRecords>()),
      statMaps(EnumValues<StatSource>().size()) {}

PlayerState::~PlayerState() = default;

std::string PlayerState::GetUserSaveData(LocalSaveDataType type) const {
    if (unreadableRecords.contains(type)) {
        throw InvalidOperationError(Format("{0} could not be read, and so is not saved", EnumName(type)));
    }
    return SaveCodec::Write(*records, type);
}

std::string PlayerState::GetUserEmptySaveData(LocalSaveDataType type) {
    return SaveCodec::WriteEmpty(type);
}

bool PlayerState::LoadDataFromJson(LocalSaveDataType type, std::string_view json) {
    if (!SaveCodec::Read(*records, type, json)) {
        // NONE and values outside the enum name no record, so there is nothing to bar from saving.
        if (IsDefined(type) && type != LocalSaveDataType::NONE) {
            unreadableRecords.insert(type);
        }
        return false;
    }

    unreadableRecords.erase(type);
    // Unknown rows go before the rules are told, so that no rule sees them.
    UnknownRows::Refuse(*records, type);
    TellRulesOfNewRecords();
    return true;
}

void PlayerState::ClearUserData() {
    *records = PlayerRecords();
    unreadableRecords.clear();
    TellRulesOfNewRecords();
}

void PlayerState::TellRulesOfNewRecords() {
    rules.ForEach([](Rules& rule) { rule.OnRecordsReplaced(); });
}

}  // namespace ember
