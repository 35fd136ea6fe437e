#include "player/ports/CompanionModels.h"

namespace ember::CompanionModels {

void UpdateSoulData(const OptionalList<vantel::SoulDto>&, const std::optional<vantel::SoulDto>&) {}

void UpdateEgoData(const OptionalList<vantel::EgoDto>&, const std::optional<vantel::EgoDto>&) {}

void UpdateBeastDemonList(const std::optional<vantel::BeastDemonDto>&) {}

bool IsUnownedCompanion(MailType, int64_t) {
    return false;
}

void AddNewCompanion(MailType, int64_t, bool) {}

void AnnounceCompanion(MailType, int64_t) {}

void RefreshAfterReward(MailType, int64_t, bool) {}

void UpdateOrbData() {}

void UpdateBeastDemonData(const std::optional<vantel::BeastDemonDto>&,
                          const OptionalList<vantel::BeastDemonawCollectionDto>&) {}

}  // namespace ember::CompanionModels
