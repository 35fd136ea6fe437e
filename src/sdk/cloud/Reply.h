#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "sdk/web/Answer.h"

namespace ember::vantel {

/// A call was refused, and its record has no way to say so.
struct RefusalError : Error {
    explicit RefusalError(const Exception409& refusal);
};

/// An answer that is on its way. It becomes the task of whichever record the request returns, and that type
/// decides how a refused or unanswered call comes out:
///
/// - a record with a `successCode` has one that is not 0, even when the server sent no body;
/// - any other record ends the task with `RefusalError`;
/// - an `std::optional` of a record is absent when there is no body, and in place of that error.
///
/// A body that is not JSON always ends the task with an error.
class [[nodiscard]] Reply {
public:
    Reply(Task<Answer> answer) : answer(std::move(answer)) {}

    template <class Record>
    operator Task<Record>() && {
        return Read<Record>(std::move(answer));
    }

    /// For a call that answers with nothing but its refusal, if any.
    Task<Vantel409Exception> Outcome() &&;

    /// For a record without a `successCode` of its own, when the server still refuses it in the envelope that
    /// every answer carries: a code there other than 0 ends the task with `RefusalError` as well.
    template <class Record>
    Task<Record> CheckingEnvelope() && {
        return ReadCheckingEnvelope<Record>(std::move(answer));
    }

private:
    template <class Record>
    static constexpr bool HAS_SUCCESS_CODE = requires(Record record) { record.successCode; };

    template <class Record>
    static Task<Record> Read(Task<Answer> answer) {
        Record record;
        Fill(record, co_await std::move(answer));
        co_return record;
    }

    template <class Record>
    static Task<Record> ReadCheckingEnvelope(Task<Answer> answer) {
        Record record;
        Fill(record, WithEnvelopeRefusal(co_await std::move(answer)));
        co_return record;
    }

    template <class Record>
    static void Fill(Record& record, const Answer& answer) {
        if constexpr (HAS_SUCCESS_CODE<Record>) {
            if (answer.refusal && answer.body.empty()) {
                record.successCode = answer.refusal->code;
                return;
            }
        } else if (answer.refusal) {
            throw RefusalError(*answer.refusal);
        }
        record = answer.As<Record>();
    }

    template <class Record>
    static void Fill(std::optional<Record>& record, const Answer& answer) {
        if (!answer.body.empty() && (HAS_SUCCESS_CODE<Record> || !answer.refusal)) {
            record = answer.As<Record>();
        }
    }

    Task<Answer> answer;
};

/// One field of a record that is on its way.
template <class Record, class Value>
Task<Value> FieldOf(Value Record::* field, Reply reply) {
    Task<Record> reading = std::move(reply);
    co_return (co_await std::move(reading)).*field;
}

}  // namespace ember::vantel
