#pragma once

#include <functional>

#include "engine/async/Task.h"

namespace ember {

/// Waits for the server's answer to what a panel sent, as no coroutine of the panel, and hands it to
/// `beyond` before the panel hears it. A panel's own wait ends with its opening, yet what the answer changes
/// beyond the panel (the panel below reloads, the chat hears of it, a price is paid) must follow whatever the
/// player did meanwhile; the panel's coroutine then goes on only in the opening that asked, for its close or
/// a refusal's notice.
template <class Response>
Task<Response> AnswerBeyondTheOpening(Task<Response> sent,
                                      std::function<void(const Response& answer)> beyond) {
    Response answer = co_await sent;
    beyond(answer);
    co_return answer;
}

}  // namespace ember
