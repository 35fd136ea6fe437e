/*
 * Has the backend's operator make an invitation that lasts one day, then points the current
 * settings at the configuration URL with the code in its query.
 */
#include "tests/support/InvitedGame.h"

#include "backend/LocalBackend.h"
#include "backend/routes/Admissions.h"
#include "engine/platform/Settings.h"

namespace ember::backend {

void InviteThisGame(LocalBackend& backend) {
    constexpr TimeSpan LIFETIME = TimeSpan::FromDays(1);
    std::string code;
    backend.Operate(
        [&](Context& context) { code = Admissions::Invite(context, LIFETIME, "a test's player").code; });
    Settings::Current().UseBackendAt(backend.ConfigUrl() + "?invitation=" + code);
}

}  // namespace ember::backend
