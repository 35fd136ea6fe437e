/*
 * Turns the login's JSON and a preset's ego list into calls on the ego model, filling in or
 * skipping what is absent.
 */
#include "engine/json/JsonValue.h"
#include "player/models/ego/Ego.h"
#include "player/ports/CompanionModels.h"
#include "player/ports/LoginModels.h"

// What the login and the presets ask of the ego model.

namespace ember {

void LoginModels::InitEgo(const JsonValue& demonEgo, const JsonValue& ego) {
    const auto demon = demonEgo.As<std::optional<vantel::ResponseGetDemonEgo>>();
    const auto egos = ego.As<std::optional<vantel::ResponseGetEgoList>>();
    // An absent answer becomes a default response, so Init runs in either case.
    Player::Ego::Init(demon.value_or(vantel::ResponseGetDemonEgo{}),
                      egos.value_or(vantel::ResponseGetEgoList{}));
}

void CompanionModels::UpdateEgoData(const OptionalList<vantel::EgoDto>& egos,
                                    const std::optional<vantel::EgoDto>& equippedEgo) {
    // An absent list changes nothing, while an empty one is passed on as a real list.
    if (egos) {
        Player::Ego::UpdateEgoData(*egos, equippedEgo);
    }
}

}  // namespace ember
