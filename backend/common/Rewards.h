#pragma once

#include <cstdint>
#include <vector>

#include "backend/framework/Context.h"
#include "tables/mail/MailBundleDto.h"

namespace ember::backend {

/// Announced for each reward that an answer hands to the game. The feature that keeps things of the reward's
/// `mailType` listens, and adds it to what the character has.
struct RewardGranted {
    int characterId = 0;
    const vantel::MailBundleDto& reward;
};

/// A bundle's 64-bit count as the int that copies and answers count in, saturated rather than wrapped.
int NarrowedCount(int64_t count);

/// Announces each reward of an answer from which the game grants, so that the server keeps its own count.
void AnnounceRewards(Context& context, int characterId, const std::vector<vantel::MailBundleDto>& rewards);

}  // namespace ember::backend
