#pragma once

#include <vector>

#include "tables/mail/MailBundleDto.h"

namespace ember {

class UIItemSlot;

namespace BeastDemonEventRewards {

/// What a quest or pass claim took: granted and saved at once, and shown in the result grid while the page
/// that claimed it is in view.
void ShowAndGrant(const std::vector<vantel::MailBundleDto>& rewardedBundles, bool inView);

/// Fills a slot with a reward whose tap opens its info.
void FillSlot(UIItemSlot& slot, const vantel::MailBundleDto& reward);

}  // namespace BeastDemonEventRewards
}  // namespace ember
