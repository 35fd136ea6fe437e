/*
 * Ties the members of the configuration and status records to their JSON names. The quoted names
 * are the format shared with whoever writes the data, so a member can be renamed freely but its
 * quoted name cannot.
 */
#include "sdk/web/ConfigRecords.h"

#include "engine/json/Fields.h"
#include "engine/json/Json.h"

namespace ember::vantel {

void GameWebServiceData::Describe(Fields& f) {
    f("gameServerCode", gameServerCode);
    f("webServerBaseUrl", webServerBaseUrl);
    f("storageName", storageName);
    f("storageBaseUrl", storageBaseUrl);
    f("cdnBaseUrl", cdnBaseUrl);
}

void AuthWebServerData::Describe(Fields& f) {
    f("webServerBaseUrl", webServerBaseUrl);
}

void PurchaseWebServerData::Describe(Fields& f) {
    f("webServerBaseUrl", webServerBaseUrl);
}

void SharedStorageData::Describe(Fields& f) {
    f("storageName", storageName);
    f("storageBaseUrl", storageBaseUrl);
    f("cdnBaseUrl", cdnBaseUrl);
}

void ResponseConfig::Describe(Fields& f) {
    // The records below are nested, each with a Describe of its own, so names such as
    // webServerBaseUrl can recur without a clash.
    f("gameWebServices", gameWebServices);
    f("authWebServer", authWebServer);
    f("purchaseWebServer", purchaseWebServer);
    f("sharedStorage", sharedStorage);
    f("sdkKey", sdkKey);
    f("fileKey", fileKey);
}

void ResponseGetGameStatusData::Describe(Fields& f) {
    f("serverState", serverState);
    f("localizedNotice", localizedNotice);
    f("startTime", startTime);
    f("endTime", endTime);
}

std::string GameWebServiceData::ToString() const {
    return Json::Write(*this);
}

}  // namespace ember::vantel
