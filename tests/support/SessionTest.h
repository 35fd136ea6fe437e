#pragma once

#include "engine/scene/Templates.h"
#include "sdk/web/VantelManager.h"
#include "session/QXVantelManager.h"
#include "session/login/QXVantelLogin.h"
#include "tests/support/CloudTest.h"
#include "tests/support/Tables.h"

namespace ember {

/// The fixture for calls and models: a session that is logged in with that character, and not yet loaded.
class SessionTest : public vantel::CloudTest {
protected:
    SessionTest() {
        session.SetAccessToken(ACCESS_TOKEN);
        session.SetCharacterId(CHARACTER_ID);
        session.TakeCloud();
    }

    /// Logs the account in with the SDK too, for the calls that go to the authentication server.
    void LogInToSdk() {
        network->Answer(AUTH_URL + "/user", R"({"userUuid":"u","password":"pw","isService":true})");
        network->Answer("/provider/find", R"({"userUuid":"u","password":"pw"})");
        network->Answer("/auth/login", R"({"accessToken":")" + ACCESS_TOKEN + R"(","userId":5})");
        session.Login().SetProviderValue("key");
        ASSERT_TRUE(Await(session.Login().LoginAsync(vantel::LoginProviderKey::Guest, {})));
    }

    /// The managers that show the session's popups, with the shipped texts.
    void MakePopupManagers() {
        LoadShippedTexts();
        for (const char* name : {"CoreManagers", "UIManagers", "UICanvas"}) {
            Templates::Instantiate(name);
        }
    }

    /// The configuration with a content CDN, where the news and the bots' files lie.
    void ServeContentCdn() {
        vantel::VantelManager::Get().SetConfig({.gameWebServices = {{.webServerBaseUrl = GAME_URL}},
                                                .authWebServer = {AUTH_URL},
                                                .sharedStorage = {.cdnBaseUrl = CDN_URL}});
    }

    /// Requests to the path itself, not to those below it.
    size_t SentTo(std::string_view path) const {
        const std::vector<HttpRequest> sent = network->Sent(path);
        return std::ranges::count_if(sent,
                                     [&](const HttpRequest& request) { return request.url.ends_with(path); });
    }

    static inline const std::string CDN_URL = "https://cdn.test";

    QXVantelManager& session = *Make<QXVantelManager>();
};

}  // namespace ember
