#include "backend/framework/Route.h"
#include "engine/json/JsonValue.h"
#include "sdk/web/ResponseRecords.h"

// This backend sends no pushes and attributes no installs, so it takes these ids and keeps none of them.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

ResponseBase Acknowledge(Call&, const JsonObject&) {
    return {};
}

const Route ROUTES[] = {
    {POST, "/user/sync-device", Access::Account, Acknowledge},
    {POST, "/fcm/{character}/register/token", Access::OwnCharacter, Acknowledge},
};

}  // namespace
}  // namespace ember::backend
