#include "backend/framework/Refusal.h"

#include "engine/json/Json.h"
#include "sdk/web/ResponseRecords.h"

namespace ember::backend {
namespace {

using vantel::ResponseBase;

constexpr int FAILURE_CODE = 1;

Response FailedEnvelope(int customErrorCode, int currencyKey = 0, int successCode = FAILURE_CODE) {
    const ResponseBase envelope{
        .customErrorCode = customErrorCode,
        .isCustomException = customErrorCode != 0,
        .successCode = successCode,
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

Refusal Refusal::WithCode(int successCode, const std::string& reason) {
    return {reason, FailedEnvelope(0, 0, successCode)};
}

void Require(bool condition, const std::string& reason) {
    if (!condition) {
        throw Refusal(Status::BadRequest, reason);
    }
}

}  // namespace ember::backend
