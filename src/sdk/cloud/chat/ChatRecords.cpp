#include "sdk/cloud/chat/ChatRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void ResponsePreviousChatMessageDto::Describe(Fields& f) {
    f("message", message);
}

void ResponsePreviousChatMessageDtoGroup::Describe(Fields& f) {
    f("messages", messages);
    f("startTime", startTime);
    f("endTime", endTime);
}

void ResponseTranslate::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("originalMessage", originalMessage);
    f("translatedMessage", translatedMessage);
    f("language", language);
}

}  // namespace ember::vantel
