#pragma once

#include "tables/mail/MailBundleDto.h"

namespace ember::backend {

/// Announced for each reward that an answer hands to the game. The feature that keeps things of the reward's
/// `mailType` listens, and adds it to what the character has.
struct RewardGranted {
    int characterId = 0;
    const vantel::MailBundleDto& reward;
};

}  // namespace ember::backend
