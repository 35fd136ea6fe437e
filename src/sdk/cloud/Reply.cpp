/*
 * Reduces an answer to its refusal, and words the error for records that can't carry one.
 */
#include "sdk/cloud/Reply.h"

#include "engine/base/Format.h"
#include "sdk/cloud/account/AccountRecords.h"

namespace ember::vantel {
namespace {

Task<Vantel409Exception> ReadOutcome(Task<Answer> arriving) {
    const Answer answer = co_await std::move(arriving);
    // An empty success has no JSON to parse, so it must be settled before `As` below.
    if (answer.IsEmptySuccess()) {
        co_return Vantel409Exception();
    }
    co_return answer.refusal ? Vantel409Exception{answer.refusal} : answer.As<ResponsePutEmpty>().error;
}

}  // namespace

RefusalError::RefusalError(const Exception409& refusal)
    : Error(Format("The call was refused with code {0}: {1}", refusal.code, refusal.systemMessage)) {}

Task<Vantel409Exception> Reply::Outcome() && {
    return ReadOutcome(std::move(answer));
}

}  // namespace ember::vantel
