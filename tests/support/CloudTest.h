#pragma once

#include <string>

#include "sdk/cloud/VantelCloud.h"
#include "tests/support/SdkTest.h"

namespace ember::vantel {

/// The fixture for requests: a cloud client for character 7, and a server that answers all with `{}`.
class CloudTest : public SdkTest {
protected:
    static constexpr int CHARACTER_ID = 7;
    static inline const std::string ACCESS_TOKEN = "access-token";

    CloudTest() { network->Answer(GAME_URL, "{}"); }

    /// Awaits the request, and expects that it sent this: "POST /path" on the game server, with the access
    /// token, and the body, signed.
    template <class T>
    void ExpectSent(Task<T> request, const std::string& methodAndPath, const std::string& body = "") {
        Await(std::move(request));
        ExpectLastSent(methodAndPath, body);
    }

    void ExpectLastSent(const std::string& methodAndPath, const std::string& body = "") const;

    VantelCloud& cloud = VantelCloud::Get(ACCESS_TOKEN, ServerKey::ko0, CHARACTER_ID);
};

}  // namespace ember::vantel
