#pragma once

#include <vector>

#include "tables/mail/MailBundleDto.h"

namespace ember {

class UIItemSlot;

namespace BeastDemonEventRewards {

/// What a quest or pass claim took: shown in the result grid, granted, and saved at once.
void ShowAndGrant(const std::vector<vantel::MailBundleDto>& rewardedBundles);

/// Fills a slot with a reward whose tap opens its info.
void FillSlot(UIItemSlot& slot, const vantel::MailBundleDto& reward);

}  // namespace BeastDemonEventRewards
}  // namespace ember
