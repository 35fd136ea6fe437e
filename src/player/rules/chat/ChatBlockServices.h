#pragma once

#include <string>

#include "player/services/PlayerServices.h"

namespace ember {

/// Who is playing on this device, for the chat blocks. A test plays as nobody.
class ChatBlockServices : public FeatureServices {
public:
    static std::unique_ptr<ChatBlockServices> MakeLive();

    /// The character that is signed in.
    virtual int OwnCharacterId() const { return 0; }

    /// The nickname of the player who is playing, which a snapshot does not hold.
    virtual std::string OwnUserName() const { return {}; }

    /// How many players can be blocked.
    virtual int MaxChatBlockSlotAmount() const { return 0; }
};

}  // namespace ember
