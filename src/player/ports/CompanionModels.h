#pragma once

#include <optional>
#include <vector>

namespace ember::vantel {
struct SoulDto;
struct WingDto;
struct EgoDto;
struct CarriageDto;
struct BeastDemonDto;
struct BeastDemonawCollectionDto;
}  // namespace ember::vantel

/// What a change of loadout needs of the companion models and of the player's fighter. A list that is absent
/// leaves that model as it is.
namespace ember::CompanionModels {

template <class Record>
using OptionalList = std::optional<std::vector<Record>>;

/// `Soul.UpdateSoulData`: every owned soul, and the one in use.
void UpdateSoulData(const OptionalList<vantel::SoulDto>& souls,
                    const std::optional<vantel::SoulDto>& equippedSoul);
/// `Wing.UpdateWingData`.
void UpdateWingData(const OptionalList<vantel::WingDto>& wings,
                    const std::optional<vantel::WingDto>& equippedWing);
/// `Ego.UpdateEgoData`.
void UpdateEgoData(const OptionalList<vantel::EgoDto>& egos,
                   const std::optional<vantel::EgoDto>& equippedEgo);
/// `Carriage.UpdateCarriageData`.
void UpdateCarriageData(const OptionalList<vantel::CarriageDto>& carriages,
                        const std::optional<vantel::CarriageDto>& equippedCarriage);
/// `BeastDemon.UpdateBeastDemonList`: marks that beast demon equipped and gives it to the user state.
void UpdateBeastDemonList(const std::optional<vantel::BeastDemonDto>& equippedBeastDemon);

/// `UserInfoManager.UpdateOrbData` with the orbs that the orb model has obtained.
void UpdateOrbData();
/// `UserInfoManager.UpdateBeastDemonData`: the beast demon in use and the collections.
void UpdateBeastDemonData(const std::optional<vantel::BeastDemonDto>& equippedBeastDemon,
                          const OptionalList<vantel::BeastDemonawCollectionDto>& beastDemonCollections);

}  // namespace ember::CompanionModels

/// The companions of the player's fighter, `GameManager.Player`, which it takes from the user state.
namespace ember::PlayerFighter {

void SetSoul();
void SetWing();
void SetEgo();
void SetBeastDemon();

}  // namespace ember::PlayerFighter
