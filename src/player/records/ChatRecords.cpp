#include "player/records/ChatRecords.h"

#include "core/time/KoreanTime.h"

namespace ember {

DateTime UserChatBlockData::GetCreateTime() const {
    return GameExtensions::ToDateTime(CreateTimeIsoString);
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
