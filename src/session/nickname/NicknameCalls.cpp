/*
 * Wraps the account requests for a character's name, language and server start time, each sent
 * with the session's token. Most methods hand the client's task straight back. The two that return
 * Task<> await it themselves and give the caller no answer to inspect.
 */
#include "session/nickname/NicknameCalls.h"

#include "sdk/cloud/account/AccountRequests.h"
#include "session/QXVantelManager.h"

namespace ember {

using vantel::AccountRequests;

Task<std::string> NicknameCalls::GetNickname() {
    return Cloud<AccountRequests>().RequestGetNickname(Token());
}

Task<> NicknameCalls::SetNickname(std::string nick) {
    co_await Cloud<AccountRequests>().RequestPutNickname(nick, Token());
}

Task<vantel::ResponseBase> NicknameCalls::CheckNicknameAsync(const std::string& nickname) {
    return Cloud<AccountRequests>().CheckNickname(nickname, Token());
}

Task<vantel::ResponseBase> NicknameCalls::ChangeNicknameAsync(const std::string& nickname) {
    return Cloud<AccountRequests>().ChangeNickname(nickname, Token());
}

// Sends the same request as SetNickname, but first checks that a character is in play: with id 0
// it ends before the client is touched.
Task<> NicknameCalls::ChangeNickname(std::string name) {
    if (session.CharacterId() == 0) {
        co_return;
    }
    // Must come before the request, which is to go out on the client taken here.
    session.TakeCloud();
    co_await Cloud<AccountRequests>().RequestPutNickname(name, Token());
}

Task<vantel::ResponseSuccessCodeBase> NicknameCalls::AsyncUpdateLanguage(const std::string& language) {
    return Cloud<AccountRequests>().RequestUpdateLanguage(language, Token());
}

Task<std::optional<vantel::ResponseServerCreatedTimeDto>> NicknameCalls::GetServerCreatedTime() {
    return Cloud<AccountRequests>().GetServerCreatedTime(session.CharacterId(), Token());
}

}  // namespace ember
