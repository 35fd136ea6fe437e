/*
 * Keeps the on and off switches of the chat filter groups as JSON in the device preferences, and
 * turns them into one answer for each chat kind. The record is loaded once; the first question
 * about a kind pads the switches to the table's length and builds a map, which later switch
 * changes rebuild. Changes stay in memory until Save is called. A separate static check judges a
 * single line by its content and ignores the switches.
 */
#include "player/models/chat/ChatSettingGroupDto.h"

#include "engine/base/Errors.h"
#include "engine/base/Parse.h"
#include "engine/base/Resettable.h"
#include "engine/base/Strings.h"
#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/platform/Preferences.h"
#include "session/QXVantelManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ChatRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

using vantel::ChatType;

constexpr size_t LEAST_NOTICE_PARAMETERS = 3;

Resettable<std::optional<ChatSettingGroupDto>> instance;

// Gives only how many rows are served, not which. With 8 rows of which 6 are served, a fresh
// record gets 6 switches, and OptionByChatType adds the other 2.
size_t ServedRowCount() {
    const auto& rows = SharedData().chatOutputFilterData;
    return static_cast<size_t>(std::ranges::count_if(rows, &vantel::ChatFilterData::isService));
}

bool IsPlainItemNotice(const vantel::ChatDto& line) {
    if (line.chatType != ChatType::ServerSystem && line.chatType != ChatType::WorldSystem) {
        return false;
    }
    const std::vector<std::string> parts = Split(line.paramStrings, ',');
    // The length is tested first, so parts[1] exists when it is read. "Ann,0,501" has three parts
    // with 0 in second place and counts as plain; "Ann,2,501" does not.
    return parts.size() >= LEAST_NOTICE_PARAMETERS && TryParseInt(parts[1]) == 0;
}

}  // namespace

ChatSettingGroupDto& ChatSettingGroupDto::Instance() {
    if (!*instance) {
        *instance = Load();
    }
    return **instance;
}

// An empty string means that nothing is stored yet, and takes the default as well. Only a
// ParseError leads to the fallback; other errors reach the caller.
ChatSettingGroupDto ChatSettingGroupDto::Load() {
    const std::string stored = Preferences::GetString(PREFERENCE_KEY);
    // A spoilt record would refuse every line the chat asks about; it starts over with every group on.
    try {
        return Json::Parse<ChatSettingGroupDto>(stored.empty() ? GetDefaultJsonString() : stored);
    } catch (const ParseError&) {
        return Json::Parse<ChatSettingGroupDto>(GetDefaultJsonString());
    }
}

std::string ChatSettingGroupDto::GetDefaultJsonString() {
    ChatSettingGroupDto record;
    record.GetMigrationData();
    return record.ToJsonString();
}

// Only adds at the end, so switches the player has already set keep their place and value.
void ChatSettingGroupDto::GetMigrationData() {
    while (settingActives.size() < ServedRowCount()) {
        settingActives.push_back(true);
    }
}

void ChatSettingGroupDto::Save() const {
    Preferences::SetString(PREFERENCE_KEY, ToJsonString());
}

// The index is checked against the switches held, not against the table, and one outside them is
// ignored. Before the map exists only the switch changes, and the first build picks it up.
void ChatSettingGroupDto::SetOptionActive(int index, bool active) {
    if (index < 0 || index >= static_cast<int>(settingActives.size())) {
        return;
    }
    settingActives[index] = active;
    if (hasOptions) {
        BuildOptions();
    }
}

bool ChatSettingGroupDto::IsChatTypeActive(ChatType chatType) {
    const auto& options = OptionByChatType();
    const auto found = options.find(chatType);
    return found != options.end() && found->second;
}

std::map<ChatType, bool>& ChatSettingGroupDto::OptionByChatType() {
    // The exchange sets the flag and returns its old value, so padding and first build run once.
    // Padding to all rows, served or not, gives each row a switch at its own index.
    if (!std::exchange(hasOptions, true)) {
        const size_t rowCount = SharedData().chatOutputFilterData.size();
        while (settingActives.size() < rowCount) {
            settingActives.push_back(true);
        }
        BuildOptions();
    }
    return optionByChatType;
}

void ChatSettingGroupDto::BuildOptions() {
    // A kind may sit in several groups (the first one lists every kind): it shows only while every group
    // that lists it is on, so each switch that is off hides all of its kinds, in play as after a restart.
    optionByChatType.clear();
    const auto& rows = SharedData().chatOutputFilterData;
    for (size_t i = 0; i < rows.size() && i < settingActives.size(); ++i) {
        for (const ChatType type : rows[i].filteredChatType) {
            // A kind starts as true at its first group, and later groups find the same entry.
            // Listed in groups 0 and 3 with switches true and false, it goes from true to false,
            // and no later group can turn it on again.
            bool& shown = optionByChatType.try_emplace(type, true).first->second;
            shown = shown && settingActives[i];
        }
    }
}

bool ChatSettingGroupDto::IsChatActive(const vantel::ChatDto& line) {
    if (IsPlainItemNotice(line)) {
        return false;
    }
    return line.chatType != ChatType::Whisper ||
           line.fromServerId == QXVantelManager::Instance().CharacterServer();
}

std::string ChatSettingGroupDto::ToJsonString() const {
    return Json::Write(*this);
}

void ChatSettingGroupDto::Describe(Fields& f) {
    // Only the switches are stored; the map and its flag are worked out anew in each run.
    f("settingActives", settingActives);
}

}  // namespace ember
