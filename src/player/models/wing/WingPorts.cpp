/*
 * Turns the login's JSON and the presets' wing lists into calls on the shared wing state.
 */
#include "engine/json/JsonValue.h"
#include "player/models/wing/Wing.h"
#include "player/ports/CompanionModels.h"
#include "player/ports/LoginModels.h"

// What the login and the presets ask of the wing model.

namespace ember {

void LoginModels::InitWing(const JsonValue& demonWing, const JsonValue& wing) {
    const auto demon = demonWing.As<std::optional<vantel::ResponseGetDemonWing>>();
    const auto wings = wing.As<std::optional<vantel::ResponseGetWingList>>();
    // An answer that reads as none becomes an empty response, so the tables are still set up.
    Player::Wing::Init(demon.value_or(vantel::ResponseGetDemonWing{}),
                       wings.value_or(vantel::ResponseGetWingList{}));
}

void CompanionModels::UpdateWingData(const OptionalList<vantel::WingDto>& wings,
                                     const std::optional<vantel::WingDto>& equippedWing) {
    // No list means no change, while an empty list goes through and clears the worn wing.
    if (wings) {
        Player::Wing::UpdateWingData(*wings, equippedWing);
    }
}

}  // namespace ember
