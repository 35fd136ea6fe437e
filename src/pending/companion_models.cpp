/*
 * Counts no companion as unowned, and adding, announcing or refreshing one after a reward changes
 * nothing.
 */
#include "player/ports/CompanionModels.h"

namespace ember::CompanionModels {

bool IsUnownedCompanion(MailType, int64_t) {
    return false;
}

void AddNewCompanion(MailType, int64_t, bool) {}

void AnnounceCompanion(MailType, int64_t) {}

void RefreshAfterReward(MailType, int64_t, bool) {}

}  // namespace ember::CompanionModels
