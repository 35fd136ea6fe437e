#include "sdk/web/ResponseRecords.h"

#include "engine/json/Fields.h"
#include "engine/json/Json.h"

namespace ember::vantel {

void ResponseBase::Describe(Fields& f) {
    f("customErrorCode", customErrorCode);
    f("localizedMessage", localizedMessage);
    f("isCustomException", isCustomException);
    f("successCode", successCode);
    f("responseCode", responseCode);
    f("messageLmk", messageLmk);
    f("currencyKey", currencyKey);
}

void SerializableResponseBase::Describe(Fields& f) {
    f("successCode", successCode);
}

void ResponseChatSaveDto::Describe(Fields& f) {
    f("guildId", guildId);
    f("shockTroopId", shockTroopId);
}

void ResponseChatSaveDtoWrap::Describe(Fields& f) {
    SerializableResponseBase::Describe(f);
    f("message", message);
}

void Exception409::Describe(Fields& f) {
    f("code", code);
    f("localizedMessage", localizedMessage);
    f("systemMessage", systemMessage);
    f("traceId", traceId);
}

void Vantel409Exception::Describe(Fields& f) {
    f("error", error);
}

void ResponseErrorDto::Describe(Fields& f) {
    f("code", code);
    f("debugMessage", debugMessage);
}

void ResponseCommonDto::Describe(Fields& f) {
    f("error", error);
    f("saveToken", saveToken);
    f("integratedSaveCount", integratedSaveCount);
}

void ResponseCommonDtoWrap::Describe(Fields& f) {
    f("res", res);
}

const ResponseChatSaveDto& ResponseChatSaveDtoWrap::MessageWrapper() const {
    if (!messageWrapper) {
        messageWrapper = Json::Parse<ResponseChatSaveDto>(message);
    }
    return *messageWrapper;
}

}  // namespace ember::vantel
