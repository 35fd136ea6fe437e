#pragma once

#include "engine/async/Object.h"
#include "player/services/PlayerServices.h"

namespace ember {

class PlayerState;
struct PlayerRecords;

/// The base of one feature's rules. They read and change `records`, call other features through `state`, and
/// reach all else through `services`. What the feature keeps without saving it is a member of its class.
class Rules : public Object {
public:
    explicit Rules(PlayerState& state);

    /// A record has been loaded, or all have been cleared. Drop here what was worked out from the old ones.
    virtual void OnRecordsReplaced() {}

protected:
    PlayerState& state;
    PlayerRecords& records;
    PlayerServices& services;
};

}  // namespace ember
