#pragma once

#include <optional>
#include <string>

#include "sdk/cloud/CloudRecords.h"
#include "sdk/cloud/account/AccountRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The character's name and language on the server, and when its server began.
class NicknameCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<std::string> GetNickname();
    Task<> SetNickname(std::string nick);
    Task<vantel::ResponseBase> CheckNicknameAsync(const std::string& nickname);
    Task<vantel::ResponseBase> ChangeNicknameAsync(const std::string& nickname);

    /// Names the character in play, on a client taken afresh. Without a character nothing is sent.
    Task<> ChangeNickname(std::string name);

    Task<vantel::ResponseSuccessCodeBase> AsyncUpdateLanguage(const std::string& language);

    Task<std::optional<vantel::ResponseServerCreatedTimeDto>> GetServerCreatedTime();
};

}  // namespace ember
