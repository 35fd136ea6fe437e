#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "core/states/StateChanges.h"
#include "engine/async/Task.h"
#include "engine/json/Json.h"
#include "sdk/web/ResponseRecords.h"

namespace ember::vantel {

/// What the backend said, before it is read as a record.
struct Answer {
    /// The refusal's code, and so a record's `successCode`, when no answer came: the call may or may not
    /// have been carried out.
    static constexpr int NO_ANSWER_CODE = -1;

    std::string body;
    /// Present unless the status was 2xx and the body named no error. Its code is never 0.
    std::optional<Exception409> refusal;
    /// 0 when no answer came.
    int status = 0;

    /// The status was 2xx, and there was nothing to say. That will do for a call that expects no record.
    bool IsEmptySuccess() const;
    bool IsConflict() const;

    /// Throws when the body is not JSON. An error page lacks the fields by which a record tells of failure,
    /// and would read as a success, so a refusal is entered into them here.
    /// Screens follow what the caller then makes of it.
    template <class Record>
    Record As() const {
        auto record = Json::Parse<Record>(body);
        StateChanges::Note();
        if constexpr (requires { record.successCode = 0; }) {
            if (refusal && record.successCode == 0) {
                record.successCode = refusal->code;
            }
        }
        if constexpr (requires { requires std::same_as<decltype(record.error), Vantel409Exception>; }) {
            if (!record.error.error) {
                record.error.error = refusal;
            }
        }
        return record;
    }
};

/// The refusal that a body tells in the envelope that every answer carries, whatever its status: none when
/// the body is empty or its `successCode` is 0. Throws when the body is not JSON.
std::optional<Exception409> EnvelopeRefusalOf(const std::string& body);

/// The answer, with a refusal in its envelope taken as its own. A record without a `successCode` would
/// otherwise read that refusal as a blank success.
Answer WithEnvelopeRefusal(Answer answer);

template <class Record>
Task<Record> ReadAnswer(Task<Answer> answer) {
    const Answer arrived = co_await std::move(answer);
    co_return arrived.As<Record>();
}

}  // namespace ember::vantel
