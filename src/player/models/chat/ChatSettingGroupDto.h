#pragma once

#include <map>
#include <string>
#include <vector>

#include "sdk/cloud/chat/ChatRecords.h"

namespace ember {
class Fields;

/// The player's switches for groups of chat channels, one for each row of the output filter table, kept on
/// the device. It also answers whether a line may show at all.
class ChatSettingGroupDto {
public:
    static constexpr const char* PREFERENCE_KEY = "chatSettingDataLocal";

    /// Loaded at the first question, and kept for the run.
    static ChatSettingGroupDto& Instance();
    static ChatSettingGroupDto Load();

    static std::string GetDefaultJsonString();

    /// One `true` for each served group that the list lacks.
    void GetMigrationData();
    void Save() const;

    void SetOptionActive(int index, bool active);
    /// False for a kind that no group lists, which then never shows.
    bool IsChatTypeActive(vantel::ChatType chatType);

    /// An item notice of the plainest kind never shows, nor a whisper from another server.
    static bool IsChatActive(const vantel::ChatDto& line);

    bool HasData() const { return !settingActives.empty(); }
    std::string ToJsonString() const;
    const std::vector<bool>& SettingActives() const { return settingActives; }

    void Describe(Fields& f);

private:
    /// Built at the first question from the switches and the table; new groups start on.
    std::map<vantel::ChatType, bool>& OptionByChatType();
    void BuildOptions();

    std::vector<bool> settingActives;
    std::map<vantel::ChatType, bool> optionByChatType;
    bool hasOptions = false;
};

}  // namespace ember
