#include "engine/json/JsonValue.h"
#include "player/models/shock_troop/ShockTroop.h"
#include "player/ports/LoginModels.h"
#include "player/ports/StartUpFeatures.h"
#include "session/QXVantelManager.h"
#include "session/shock_troop/ShockTroopCalls.h"

// What the login and the start ask of the shock troop.

namespace ember {

void LoginModels::InitShockTroop(const JsonValue& shockTroop) {
    Player::ShockTroop::Init(shockTroop.As<std::optional<vantel::ResponseMyShockTroopDto>>().value_or(
        vantel::ResponseMyShockTroopDto{}));
}

/// The troop is in the session before the main scene opens, so that chat and the maps know it.
Task<> StartUpFeatures::AsyncGetMyShockTroop() {
    co_await QXVantelManager::Instance().Of<ShockTroopCalls>().AsyncGetMyShockTroop();
}

}  // namespace ember
