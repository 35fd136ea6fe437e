#pragma once

#include <optional>
#include <string>

#include "sdk/localization/LocalizedMessageRecords.h"

namespace ember::vantel {

/// The envelope that every answer of the cloud API extends.
struct ResponseBase {
    /// The custom error which says that the player lacks the currency `currencyKey`.
    static constexpr int LACK_OF_CURRENCY = 1000;

    int customErrorCode = 0;
    LocalizedMessage localizedMessage;
    /// A game rule refused the call; `customErrorCode` tells which.
    bool isCustomException = false;
    int successCode = 0;
    int responseCode = 0;
    int messageLmk = 0;
    int currencyKey = 0;

    bool IsSuccess() const { return successCode == 0; }

    void Describe(Fields& f);
};

/// The smaller envelope that a few answers have instead.
struct SerializableResponseBase {
    int successCode = 0;

    bool IsSuccess() const { return successCode == 0; }

    void Describe(Fields& f);
};

/// Where a saved chat message was posted.
struct ResponseChatSaveDto {
    int guildId = 0;
    int shockTroopId = 0;

    void Describe(Fields& f);
};

struct ResponseChatSaveDtoWrap : SerializableResponseBase {
    /// The saved message, itself as JSON.
    std::string message;

    /// Reads `message` on the first call, and keeps the result.
    const ResponseChatSaveDto& MessageWrapper() const;
    void SetMessageWrapper(ResponseChatSaveDto record) { messageWrapper = record; }

    void Describe(Fields& f);

private:
    mutable std::optional<ResponseChatSaveDto> messageWrapper;
};

/// Why the server refused a call.
struct Exception409 {
    int code = 0;
    LocalizedMessage localizedMessage;
    std::string systemMessage;
    int traceId = 0;

    void Describe(Fields& f);
};

/// The outcome of an account call or a save. It is returned and never thrown: `error` is present exactly
/// when the call was refused.
struct Vantel409Exception {
    std::optional<Exception409> error;

    void Describe(Fields& f);
};

struct ResponseErrorDto {
    /// 1 or more is an error.
    int code = 0;
    std::string debugMessage;

    void Describe(Fields& f);
};

/// The part that any answer may carry.
struct ResponseCommonDto {
    std::optional<ResponseErrorDto> error;
    std::string saveToken;
    int integratedSaveCount = 0;

    bool IsValidBearer() const { return !error || error->code < 1; }

    void Describe(Fields& f);
};

struct ResponseCommonDtoWrap {
    ResponseCommonDto res;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
