/*
 * Turns the login's JSON and a preset's soul list into calls on the soul model.
 */
#include "engine/json/JsonValue.h"
#include "player/models/soul/Soul.h"
#include "player/ports/CompanionModels.h"
#include "player/ports/LoginModels.h"

// What the login and the presets ask of the soul model.

namespace ember {

void LoginModels::InitSoul(const JsonValue& demonDeal, const JsonValue& soul) {
    const auto demon = demonDeal.As<std::optional<vantel::ResponseGetDemonDeal>>();
    // A missing response becomes an empty one, so Init still builds the caches from the tables.
    const auto souls = soul.As<std::optional<vantel::ResponseGetSoulList>>();
    Player::Soul::Init(demon.value_or(vantel::ResponseGetDemonDeal{}),
                       souls.value_or(vantel::ResponseGetSoulList{}));
}

void CompanionModels::UpdateSoulData(const OptionalList<vantel::SoulDto>& souls,
                                     const std::optional<vantel::SoulDto>& equippedSoul) {
    // Without a list nothing changes, even if equippedSoul is given; an empty list still resets
    // the worn soul.
    if (souls) {
        Player::Soul::UpdateSoulData(*souls, equippedSoul);
    }
}

}  // namespace ember
