#pragma once

#include <optional>
#include <vector>

#include "tables/mail/MailBundles.h"

namespace ember::FishingEventRewards {

/// The first line of a reward bundle, which the event's slots show alone; none for a bundle that is missing
/// or empty, whose slot stays hidden.
inline std::optional<vantel::MailBundleDto> FirstRewardOf(int mailBundleId) {
    std::vector<vantel::MailBundleDto> rewards = GameExtensions::GetMailBundleDtoArrayById(mailBundleId);
    if (rewards.empty()) {
        return std::nullopt;
    }
    return rewards.front();
}

}  // namespace ember::FishingEventRewards
