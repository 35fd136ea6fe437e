#pragma once

#include "player/PlayerState.h"

namespace ember {

/// A snapshot of one player from the server, for a profile or for one side of a fight between players. It has
/// the same records and rules as the player who is playing, but nothing runs on it unless it is called.
class EnemyInfoManager : public PlayerState {
public:
    EnemyInfoManager();
};

}  // namespace ember
