#pragma once

#include <string>

#include "backend/framework/Messages.h"
#include "engine/base/Errors.h"

namespace ember::backend {

/// Thrown to end a call with nothing changed. The reason may be logged, so it holds no secret.
class Refusal : public Error {
public:
    /// An HTTP error. A running game quits on one, so this is for requests that a sound client never sends.
    Refusal(Status status, const std::string& reason);

    /// A game rule says no. The answer is a failed envelope with status 200, which the caller's screen shows.
    static Refusal ByRule(const std::string& reason, int customErrorCode = 0);
    static Refusal ForLackOf(int currencyKey);
    /// A game rule says no with a code of the feature's own, by which the game picks its notice.
    static Refusal WithCode(int successCode, const std::string& reason);

    const Response& Answer() const { return answer; }

private:
    Refusal(const std::string& reason, Response answer) : Error(reason), answer(std::move(answer)) {}

    Response answer;
};

/// Refuses the request as malformed unless the condition holds.
void Require(bool condition, const std::string& reason);

}  // namespace ember::backend
