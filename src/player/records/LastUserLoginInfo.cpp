/*
 * Names the last login's fields for `Fields`; the key, user name and device id may be absent.
 */
#include "player/records/LastUserLoginInfo.h"

#include "engine/json/Fields.h"

namespace ember {

void LastUserLoginInfo::Describe(Fields& f) {
    f("AuthKey", AuthKey);
    f("UserName", UserName);
    f("DeviceId", DeviceId);
    f("LastConnectTime", LastConnectTime);
    f("LastDataSaveTime", LastDataSaveTime);
    f("LoadDataFromServerTimeList", LoadDataFromServerTimeList);
}

}  // namespace ember
