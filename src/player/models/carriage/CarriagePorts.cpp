/*
 * Passes carriage data from the login and the presets to the model, settling what an absent value
 * means.
 */
#include "engine/json/JsonValue.h"
#include "player/models/carriage/Carriage.h"
#include "player/ports/CompanionModels.h"
#include "player/ports/LoginModels.h"

// What the login and the presets ask of the carriage model.

namespace ember {

void LoginModels::InitCarriage(const JsonValue& carriage) {
    const auto list = carriage.As<std::optional<vantel::ResponseGetCarriageList>>();
    // An absent load still runs Init, with an empty response, so the caches are built from the
    // tables.
    Player::Carriage::Init(list.value_or(vantel::ResponseGetCarriageList{}));
}

void CompanionModels::UpdateCarriageData(const OptionalList<vantel::CarriageDto>& carriages,
                                         const std::optional<vantel::CarriageDto>& equippedCarriage) {
    // An absent list changes nothing, while an empty one goes through and resets the equipped
    // carriage.
    if (carriages) {
        Player::Carriage::UpdateCarriageData(*carriages, equippedCarriage);
    }
}

}  // namespace ember
