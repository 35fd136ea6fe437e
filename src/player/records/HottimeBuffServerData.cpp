/*
 * Copies a hot-time row of the server tables into a plain record, spreading its list of days over
 * seven flags, and words that record as text.
 */
#include "player/records/HottimeBuffServerData.h"

#include "tables/shared/HotTimeRows.h"

namespace ember {

HottimeBuffServerData::HottimeBuffServerData(const vantel::HotTime& row)
    : priority(row.priority),
      IsActivated(row.isActivated),
      Type(row.hotTimeType),
      RankerName(row.buffTitle),
      StageValue(static_cast<int64_t>(row.stageValue)),
      BaseGoldBuffValue(row.baseGoldBuffValue),
      BaseExpBuffValue(row.baseExpBuffValue),
      AddGoldBuffValue(row.addGoldBuffValue),
      AddExpBuffValue(row.addExpBuffValue),
      StartTimeHour(row.startTimeHour),
      EndTimeHour(row.endTimeHour) {
    // The order matters: entry 0 of the row's list is Monday and entry 6 is Sunday.
    const std::array days{&Mon, &Tue, &Wed, &Thu, &Fri, &Sat, &Sun};
    // Stops at the shorter of the two: a list of five sets Monday to Friday and leaves the weekend
    // off, and entries past the seventh are ignored.
    for (size_t index = 0; index < std::min(days.size(), row.dayCheck.size()); ++index) {
        *days[index] = row.dayCheck[index];
    }
}

std::string HottimeBuffServerData::ToString() const {
    return Format(
               "타입 : {0} 랭커:{1} 스테이지:{2} 기본골드:{3} 추가골드:{4} 기본 경험치:{5} 추가 경험치:{6}",
               EnumName(Type), RankerName, StageValue, BaseGoldBuffValue, AddGoldBuffValue, BaseExpBuffValue,
               AddExpBuffValue) +
           Format("시작 시간:{0} 끝시간:{1}", StartTimeHour, EndTimeHour);
}

}  // namespace ember
