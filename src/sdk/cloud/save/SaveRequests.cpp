/*
 * Uploads and reads the character's save while carrying the save token and running count from one
 * exchange to the next. Every upload passes through `Upload`, which waits for its turn, numbers
 * the body, sends it and gathers the ways an upload can be refused into one error. The plain reads
 * leave the token and count alone; `LoadUserDataAll` and `LoadUserData` pass their answers through
 * `TakeRead`, which adopts both.
 */
#include "sdk/cloud/save/SaveRequests.h"

#include "engine/base/Parse.h"
#include "engine/base/Resettable.h"
#include "engine/base/Strings.h"
#include "engine/platform/Encoding.h"
#include "sdk/cloud/VantelCloud.h"
#include "sdk/util/VantelSdkUtils.h"
#include "sdk/web/RequestHandler.h"

namespace ember::vantel {
namespace {

constexpr const char* SAVE_PATH = "{0}/character/{1}/data/common";
constexpr int NOT_SENT_CODE = -1;

// One signal serves all instances, so a subscriber is not told whose upload met the conflict.
Resettable<Signal<>> onConflict;

Task<Vantel409Exception> OutcomeOf(Task<ResponsePutData> upload) {
    co_return (co_await std::move(upload)).error;
}

/// A game rule refuses in the envelope, which the record of an upload does not name: such an answer stored
/// nothing, and its token and count are none to quote.
std::optional<Exception409> EnvelopeRefusal(const Answer& answer) {
    // Reads the same answer a second time, now as an envelope.
    const auto envelope = answer.As<ResponseBase>();
    if (envelope.IsSuccess()) {
        return std::nullopt;
    }
    return Exception409{.code = envelope.successCode,
                        .localizedMessage = envelope.localizedMessage,
                        .systemMessage = "The upload was refused"};
}

std::string RequiredText(const JsonValue& answer, const std::string& key) {
    const JsonValue& value = answer.At(key);
    // A missing token or count must not pass for an empty one, which the next upload would then
    // build on.
    if (value.IsNull()) {
        throw ParseError("The answer to a read of the save has no " + key);
    }
    return VantelSdkUtils::InvariantCultureToString(value);
}

}  // namespace

SaveRequests::SaveRequests(VantelCloud& cloud) : CloudRequests(&cloud), cloud(cloud) {}

Signal<>& SaveRequests::OnConflict() {
    return *onConflict;
}

void SaveRequests::ResetSaveCount(int count, std::string token) {
    // The count is the last one used: after a reset to 7, the next upload sends 8.
    lastSaveToken = std::move(token);
    integratedSaveCount = count;
}

Task<Vantel409Exception> SaveRequests::RequestPutUserData(Texts keys, Texts values, CancellationToken token) {
    return OutcomeOf(Upload(SAVE_PATH, std::move(keys), std::move(values), AnswerUse::TAKE_OVER, token));
}

Task<Vantel409Exception> SaveRequests::RequestPutUserDataString(Texts keys, Texts values,
                                                                CancellationToken token) {
    return OutcomeOf(Upload("{0}/character/{1}/data/common/string", std::move(keys), std::move(values),
                            AnswerUse::TAKE_OVER, token));
}

Task<ResponsePutData> SaveRequests::RequestPutCharacterDataCommonAsync(Texts keys, Texts values,
                                                                       CancellationToken token) {
    return Upload(SAVE_PATH, std::move(keys), std::move(values), AnswerUse::IGNORE, token);
}

Task<Vantel409Exception> SaveRequests::SaveDataAsync(CancellationToken token) {
    Texts keys;
    Texts values;
    // The base payload fills in nothing, so with it the upload goes out with empty lists.
    data->SetPayload(keys, values);
    return OutcomeOf(RequestPutCharacterDataCommonAsync(std::move(keys), std::move(values), token));
}

Task<ResponsePutData> SaveRequests::Upload(CloudPath path, Texts keys, Texts values, AnswerUse use,
                                           CancellationToken token) {
    const std::string url = cloud.UrlOf(path);

    // The turn lasts until the answer has been taken over, so that the next upload quotes it.
    const RequestTurn turn = co_await RequestHandler::Enqueue(token, url);
    // Tested after the wait, so that a stop also reaches uploads that were already queued. A
    // refusal here comes before `NextBody` and uses up no count.
    if (areUploadsStopped) {
        const Exception409 refusal{.code = NOT_SENT_CODE, .systemMessage = "Uploads have been stopped"};
        co_return ResponsePutData{.error = {refusal}};
    }

    // A failed upload is the save scheduler's to try again, not a reason to end the run.
    const Answer answer = co_await cloud.Client().SendSigned(
        token, HttpMethod::PUT, url, NextBody(std::move(keys), std::move(values)), FailureReport::CALLER);
    // Told before the body is looked at, so subscribers hear of a conflict even if the next step
    // throws.
    if (answer.IsConflict()) {
        OnConflict().Emit();
    }
    // Without a body there is no record to read, so the refusal is thrown. A refusal with a body
    // goes on and comes back in the response's error.
    if (answer.refusal && answer.body.empty()) {
        throw RefusalError(*answer.refusal);
    }

    auto response = answer.As<ResponsePutData>();
    // The record's own error comes first; the envelope is asked only when there is none.
    if (!response.error.error) {
        response.error.error = EnvelopeRefusal(answer);
    }
    // A refused answer must not replace the token and count. If 8 was sent and refused, the next
    // upload quotes the old token with 9.
    if (use == AnswerUse::TAKE_OVER && !response.error.error) {
        ResetSaveCount(response.integratedSaveCount, response.saveToken);
    }
    co_return response;
}

PutDataBody SaveRequests::NextBody(Texts keys, Texts values) {
    // A first upload without an earlier read makes its own token. It is kept, so a retry after a
    // failure quotes the same one.
    if (IsBlank(lastSaveToken)) {
        lastSaveToken = Encoding::NewUuid();
    }
    // Called only while the turn is held, so counts go out in the order of the uploads. From 0,
    // the first body carries 1.
    return {lastSaveToken, ++integratedSaveCount, std::move(keys), std::move(values)};
}

Task<JsonValue> SaveRequests::RequestGetUserDataAll(CancellationToken token) const {
    return GetDictionary(token, SAVE_PATH);
}

Task<JsonValue> SaveRequests::RequestGetUserData(const std::string& dataKey, CancellationToken token) const {
    return GetDictionary(token, {"{0}/character/{1}/data/common/part?key={2}", dataKey});
}

Task<JsonValue> SaveRequests::RequestGetEnemyUserDataAll(int64_t targetCharacterId, int contentId,
                                                         CancellationToken token) const {
    return GetDictionary(
        token, {"{0}/character/{1}/data/common/target/{2}?contentId={3}", targetCharacterId, contentId});
}

Task<ResponseGetData> SaveRequests::RequestGetCharacterDataCommonAsync(CancellationToken token) const {
    return Get(token, SAVE_PATH);
}

Task<JsonValue> SaveRequests::LoadUserDataAll(CancellationToken token) {
    co_return TakeRead(co_await RequestGetUserDataAll(token));
}

Task<JsonValue> SaveRequests::LoadUserData(std::string dataKey, CancellationToken token) {
    // Here the data is a `UserDataPart`, so the table's value lies one level deeper. Null is
    // passed on without looking inside.
    const JsonValue part = TakeRead(co_await RequestGetUserData(dataKey, token));
    co_return part.IsNull() ? part : part.At("dataValue");
}

JsonValue SaveRequests::TakeRead(const JsonValue& answer) {
    // With no answer there is nothing to adopt, and the token and count stay as they were.
    if (answer.IsNull()) {
        return answer;
    }

    lastSaveToken = RequiredText(answer, "saveToken");
    // The count passes through text and back into an int, by the same check as the token.
    integratedSaveCount = ParseInt(RequiredText(answer, "integratedSaveCount"));
    return answer.At("data");
}

Task<std::shared_ptr<CloudDataWrapper>> SaveRequests::LoadDataAsync(CancellationToken token) {
    const ResponseGetData response = co_await RequestGetCharacterDataCommonAsync(token);
    // This record has no count, so the running one carries on.
    lastSaveToken = response.saveToken;
    // An answer without data gives an empty payload, as `SaveDataAsync` uses the pointer without
    // testing it.
    data = response.data ? response.data : std::make_shared<CloudDataWrapper>();
    // Runs on the new payload before the caller gets it, so changes are measured from the loaded
    // state.
    data->UpdateCrc();
    co_return data;
}

}  // namespace ember::vantel
