#include "backend/framework/Route.h"
#include "engine/json/Fields.h"
#include "sdk/web/ResponseRecords.h"

// This backend sends no pushes and attributes no installs, so it takes these ids and keeps none of them.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

struct DeviceBody {
    std::string instanceId;
    std::string gaid;
    std::string asid;
    std::string idfa;
    std::string idfv;

    void Describe(Fields& f) {
        f("instanceId", instanceId)("gaid", gaid)("asid", asid)("idfa", idfa)("idfv", idfv);
    }
};

struct PushTokenBody {
    std::string fcmToken;
    int utcOffsetHour = 0;
    std::string language;

    void Describe(Fields& f) {
        f("fcmToken", fcmToken)("utcOffsetHour", utcOffsetHour)("language", language);
    }
};

template <class Body>
ResponseBase Acknowledge(Call&, const Body&) {
    return {};
}

const Route ROUTES[] = {
    {POST, "/user/sync-device", Access::Account, Acknowledge<DeviceBody>},
    {POST, "/fcm/{character}/register/token", Access::OwnCharacter, Acknowledge<PushTokenBody>},
};

}  // namespace
}  // namespace ember::backend
