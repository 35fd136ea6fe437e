#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tables/types/MailType.h"

namespace ember::Player {
class OrbSlots;
}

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

/// Whether the model of that kind knows the companion and the player does not own it yet (`SoulIdMap` and
/// `HasSoul`, and the like); false for a kind without a model.
bool IsUnownedCompanion(MailType kind, int64_t id);
/// `AddNewSoulList` and the like: notes it for the new marks and, when announcing, queues the acquisition
/// popup.
void AddNewCompanion(MailType kind, int64_t id, bool announce);
/// The chat's acquisition message, for a carriage or an orb of grade 4 and up or a whole beast demon of 5 and
/// up.
void AnnounceCompanion(MailType kind, int64_t id);
/// After a reward of that kind: refreshes its model from the backend, or equips `firstId` when none is worn.
/// It does not wait.
void RefreshAfterReward(MailType kind, int64_t firstId, bool announce);

/// An orb that a reward brought, as the reward grid marks it.
struct NewOrb {
    int id = 0;
    std::string setResName;
    /// The orb info popup for this very orb, as owned.
    std::function<void()> openInfo;
};
/// `FetchAndNotifyNewOrbsAsync`: refetches the orb list and hands the orbs that it brought to `onNewOrbs`,
/// in the list's order. It does not wait.
void FetchNewOrbs(std::function<void(std::vector<NewOrb>)> onNewOrbs);

/// `UserInfoManager.UpdateOrbData` with the orbs that the orb model has obtained.
void UpdateOrbData();
/// The orb slots of the owned beast demon with that own id; null when the model holds none.
Player::OrbSlots* BeastDemonOrbSlots(int pkId);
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
