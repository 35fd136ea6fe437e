/*
 * Finds no companion for any type and id, and opens no info.
 */
#include "screens/rewards/RewardScreens.h"
#include "tables/ports/Companions.h"

namespace ember {

std::optional<CompanionSummary> FindCompanion(MailType, int) {
    return std::nullopt;
}

void RewardScreens::OpenCompanionInfo(MailType, int) {}

}  // namespace ember
