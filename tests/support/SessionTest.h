#pragma once

#include "session/QXVantelManager.h"
#include "tests/support/CloudTest.h"

namespace ember {

/// The fixture for calls and models: a session that is logged in with that character, and not yet loaded.
class SessionTest : public vantel::CloudTest {
protected:
    SessionTest() {
        session.SetAccessToken(ACCESS_TOKEN);
        session.SetCharacterId(CHARACTER_ID);
        session.TakeCloud();
    }

    QXVantelManager& session = *Make<QXVantelManager>();
};

}  // namespace ember
