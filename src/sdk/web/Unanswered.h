#pragma once

#include "engine/async/Task.h"
#include "engine/platform/HttpMessages.h"
#include "sdk/web/Answer.h"

namespace ember::vantel {

/// The refusal's code of a call that failed with this status and named no code of its own.
constexpr int FailureCode(int status) {
    return status != 0 ? status : Answer::NO_ANSWER_CODE;
}

/// For a caller that takes a refusal and says so: a read whose transfer failed (no network, a time-out, a
/// server error) comes as a record refused with the failure's code, in place of `HttpError`, which such a
/// caller would leave uncaught. A lapsed login still ends the read as cancelled.
template <class Record>
Task<Record> RefusedWhenUnanswered(Task<Record> read) {
    try {
        co_return co_await std::move(read);
    } catch (const HttpError& failure) {
        Record refused;
        refused.successCode = FailureCode(failure.status);
        co_return refused;
    }
}

}  // namespace ember::vantel
