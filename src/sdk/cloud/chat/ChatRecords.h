#pragma once

#include <string>
#include <vector>

#include "sdk/web/ResponseRecords.h"

namespace ember::vantel {

struct ResponsePreviousChatMessageDto {
    /// A chat message, itself as JSON.
    std::string message;

    void Describe(Fields& f);
};

/// The earlier messages of a period. Either end of it may be empty.
struct ResponsePreviousChatMessageDtoGroup {
    std::vector<ResponsePreviousChatMessageDto> messages;
    std::string startTime;
    std::string endTime;

    void Describe(Fields& f);
};

struct ResponseTranslate : ResponseBase {
    std::string originalMessage;
    std::string translatedMessage;
    /// The one translated into.
    std::string language;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
