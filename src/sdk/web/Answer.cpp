/*
 * Classifies an answer by its status and finds the refusal that its body may carry.
 */
#include "sdk/web/Answer.h"

namespace ember::vantel {
namespace {

constexpr int FIRST_SUCCESS_STATUS = 200;
constexpr int LAST_SUCCESS_STATUS = 299;
constexpr int CONFLICT_STATUS = 409;
constexpr const char* ENVELOPE_REFUSAL_MESSAGE = "The server refused the call in its answer";

}  // namespace

bool Answer::IsEmptySuccess() const {
    // Both bounds count as success, so 299 passes and 300 does not.
    return body.empty() && status >= FIRST_SUCCESS_STATUS && status <= LAST_SUCCESS_STATUS;
}

bool Answer::IsConflict() const {
    return status == CONFLICT_STATUS;
}

std::optional<Exception409> EnvelopeRefusalOf(const std::string& body) {
    // Must come before the parser, which would throw on an empty text.
    if (body.empty()) {
        return std::nullopt;
    }
    const auto envelope = Json::Parse<ResponseBase>(body);
    if (envelope.IsSuccess()) {
        return std::nullopt;
    }
    return Exception409{.code = envelope.successCode,
                        .localizedMessage = envelope.localizedMessage,
                        .systemMessage = ENVELOPE_REFUSAL_MESSAGE};
}

Answer WithEnvelopeRefusal(Answer answer) {
    // A refusal that is already there wins, and the body is then not parsed, so an error page that
    // is not JSON does not throw here.
    if (!answer.refusal) {
        answer.refusal = EnvelopeRefusalOf(answer.body);
    }
    return answer;
}

}  // namespace ember::vantel
