#include "engine/json/JsonValue.h"
#include "player/models/arena/Arena.h"
#include "player/ports/LoginModels.h"
#include "services/ports/Player.h"

// What the login and the notifications ask of the arena model.

namespace ember {

/// A load without the arena leaves the cache without a status, so the arena does not open.
void LoginModels::InitArena(const JsonValue& arena) {
    if (const auto status = arena.As<std::optional<vantel::ResponseGetArenaStatus>>()) {
        Player::Arena::Init(*status);
    } else {
        Player::Arena::LastStatusCache = Player::Arena::StatusCache{};
    }
}

void LoginModels::InitServerArena(const JsonValue& serverArena) {
    Player::Arena::Init(serverArena.As<std::optional<vantel::ResponseGetServerArenaRanking>>().value_or(
        vantel::ResponseGetServerArenaRanking{}));
}

void SetArenaLocalPush() {
    Player::Arena::SetArenaLocalPush();
}

}  // namespace ember
