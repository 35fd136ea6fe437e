#pragma once

#include <memory>
#include <string>

#include "engine/async/Object.h"
#include "sdk/cloud/CloudPath.h"
#include "sdk/web/Req.h"

namespace ember::vantel {

class SaveRequests;

/// The client of the game server's cloud API. It knows the server, the character and the access token, and
/// it outlives every scene.
///
/// Its requests are cut by feature into small classes: `cloud.Of<MailRequests>().GetMailList(10, token)`.
class VantelCloud : public Object {
public:
    /// Makes the client on the first call. Later calls only move it to the character.
    static VantelCloud& Get(const std::string& accessToken, ServerKey serverKey, int characterId);

    /// Binds the client anew, and starts its saving afresh.
    static VantelCloud& Set(const std::string& accessToken, ServerKey serverKey, int characterId);

    ~VantelCloud() override;

    template <class Requests>
    Requests Of() {
        return Requests(this);
    }

    /// The character's save, which is the one feature that has a state.
    SaveRequests& Save() const { return *save; }
    void ResetSaveCount(int count, std::string token);

    int CharacterId() const { return characterId; }
    void SetCharaterId(int id) { characterId = id; }

    std::string UrlOf(const CloudPath& path) const { return path.ToUrl(serverKey, characterId); }
    const Req& Client() const { return req; }

private:
    VantelCloud();

    ServerKey serverKey = ServerKey::None;
    int characterId = 0;
    Req req;
    std::unique_ptr<SaveRequests> save;
};

}  // namespace ember::vantel
