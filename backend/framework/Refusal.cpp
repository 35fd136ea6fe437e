#include "backend/framework/Refusal.h"

#include "engine/json/Json.h"
#include "sdk/web/ResponseRecords.h"

namespace ember::backend {
namespace {

using vantel::ResponseBase;

constexpr int FAILURE_CODE = 1;

Response FailedEnvelope(int customErrorCode, int currencyKey = 0) {
    const ResponseBase envelope{
        .customErrorCode = customErrorCode,
        .isCustomException = customErrorCode != 0,
        .successCode = FAILURE_CODE,
        .currencyKey = currencyKey,
    };
    return {.body = Json::Write(envelope)};
}

}  // namespace

Refusal::Refusal(Status status, const std::string& reason)
    : Refusal(reason, Response::Refused(status, reason)) {}

Refusal Refusal::ByRule(const std::string& reason, int customErrorCode) {
    return {reason, FailedEnvelope(customErrorCode)};
}

Refusal Refusal::ForLackOf(int currencyKey) {
    return {"Not enough of currency " + std::to_string(currencyKey),
            FailedEnvelope(ResponseBase::LACK_OF_CURRENCY, currencyKey)};
}

void Require(bool condition, const std::string& reason) {
    if (!condition) {
        throw Refusal(Status::BadRequest, reason);
    }
}

}  // namespace ember::backend
