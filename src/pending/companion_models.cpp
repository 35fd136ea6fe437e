#include "player/ports/CompanionModels.h"

namespace ember::CompanionModels {

void UpdateBeastDemonList(const std::optional<vantel::BeastDemonDto>&) {}

bool IsUnownedCompanion(MailType, int64_t) {
    return false;
}

void AddNewCompanion(MailType, int64_t, bool) {}

void AnnounceCompanion(MailType, int64_t) {}

void RefreshAfterReward(MailType, int64_t, bool) {}

Player::OrbSlots* BeastDemonOrbSlots(int) {
    return nullptr;
}

void UpdateBeastDemonData(const std::optional<vantel::BeastDemonDto>&,
                          const OptionalList<vantel::BeastDemonawCollectionDto>&) {}

}  // namespace ember::CompanionModels
