#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/json/Fields.h"

namespace ember {

/// A player who is blocked in chat.
struct UserChatBlockData {
    int CharacterId = 0;
    std::string Nickname;
    std::string CreateTimeIsoString;
    bool IsRemoved = false;

    DateTime GetCreateTime() const;

    void Describe(Fields& f);
};

/// The blocked players, by character id.
struct UserChatBlockDatabase {
    OrderedMap<int, UserChatBlockData> dataMap;

    bool IsValidData() const { return !dataMap.empty(); }

    void Describe(Fields& f);
};

/// A report that this player made of another.
struct ReportHistoryDto {
    int reportCharacterId = 0;
    std::string createdTime;  // Server time, in ISO 8601.

    void Describe(Fields& f);
};

}  // namespace ember
