#pragma once

#include "engine/async/Task.h"
#include "player/services/PlayerServices.h"
#include "session/save/SaveDataMap.h"

namespace ember {

/// What saving needs of the backend session. A snapshot has none, so another player's records can never be
/// stored as this player's.
class SaveServices : public FeatureServices {
public:
    static std::unique_ptr<SaveServices> MakeLive();

    /// Sends the records in one request. True when the server stored them.
    virtual Task<bool> SaveData(SaveDataMap dataMap, SaveCallback onSend);

    /// Whether the session is loaded and has a character.
    virtual bool IsInPlay() const { return false; }

    /// Stops the sign-in and all saving, and leaves for the exit scene with this message, or with the ban's
    /// when the account has been banned, whose calls the server all refuses.
    virtual void MoveToRestartGameScene(TextId /*message*/) {}
};

}  // namespace ember
