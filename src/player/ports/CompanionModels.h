#pragma once

#include <cstdint>
#include <optional>

#include "engine/async/Task.h"
#include "engine/json/JsonValue.h"

/// What a change of loadout needs of the companion models and of the player's fighter. Each list or record is
/// the server's JSON, which the model reads; null leaves that model as it is.
namespace ember::CompanionModels {

/// `Soul.UpdateSoulData`: every owned soul, and the one in use.
void UpdateSoulData(const JsonValue& souls, const JsonValue& equippedSoul);
/// `Wing.UpdateWingData`.
void UpdateWingData(const JsonValue& wings, const JsonValue& equippedWing);
/// `Ego.UpdateEgoData`.
void UpdateEgoData(const JsonValue& egos, const JsonValue& equippedEgo);
/// `Carriage.UpdateCarriageData`.
void UpdateCarriageData(const JsonValue& carriages, const JsonValue& equippedCarriage);
/// `BeastDemon.UpdateBeastDemonList`: marks that beast demon equipped and gives it to the user state.
void UpdateBeastDemonList(const JsonValue& equippedBeastDemon);

/// `UserInfoManager.UpdateOrbData` with the orbs that the orb model has obtained.
void UpdateOrbData();
/// `UserInfoManager.UpdateBeastDemonData`: the beast demon in use and the collections.
void UpdateBeastDemonData(const JsonValue& equippedBeastDemon, const JsonValue& beastDemonCollections);

/// The server's saved data of the character for a content: a map of the reply's top-level keys. None when the
/// server has none.
Task<std::optional<JsonObject>> GetEnemyLoadData(int64_t characterId, int contentId);

}  // namespace ember::CompanionModels

/// The companions of the player's fighter, `GameManager.Player`, which it takes from the user state.
namespace ember::PlayerFighter {

void SetSoul();
void SetWing();
void SetEgo();
void SetBeastDemon();

}  // namespace ember::PlayerFighter
