#include "player/ports/CompanionModels.h"

namespace ember::CompanionModels {

void UpdateSoulData(const JsonValue&, const JsonValue&) {}

void UpdateWingData(const JsonValue&, const JsonValue&) {}

void UpdateEgoData(const JsonValue&, const JsonValue&) {}

void UpdateCarriageData(const JsonValue&, const JsonValue&) {}

void UpdateBeastDemonList(const JsonValue&) {}

void UpdateOrbData() {}

void UpdateBeastDemonData(const JsonValue&, const JsonValue&) {}

Task<std::optional<JsonObject>> GetEnemyLoadData(int64_t, int) {
    co_return std::nullopt;
}

}  // namespace ember::CompanionModels

namespace ember::PlayerFighter {

void SetSoul() {}

void SetWing() {}

void SetEgo() {}

void SetBeastDemon() {}

}  // namespace ember::PlayerFighter
