#include "player/records/ChatRecords.h"

#include "core/time/KoreanTime.h"

namespace ember {

// A block whose time cannot be read stays a block; it only sorts as the oldest.
DateTime UserChatBlockData::GetCreateTime() const {
    return DateTime::TryParse(CreateTimeIsoString).value_or(DateTime::MinValue());
}

void UserChatBlockData::Describe(Fields& f) {
    f("characterId", CharacterId);
    f("nickname", Nickname);
    f("createTimeIsoString", CreateTimeIsoString);
    f("isRemoved", IsRemoved);
}

void UserChatBlockDatabase::Describe(Fields& f) {
    f("dataMap", dataMap);
}

void ReportHistoryDto::Describe(Fields& f) {
    f("reportCharacterId", reportCharacterId);
    f("createdTime", createdTime);
}

}  // namespace ember
