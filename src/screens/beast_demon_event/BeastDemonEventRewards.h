#pragma once

#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "sdk/cloud/beast_demon_event/BeastDemonEventRecords.h"
#include "tables/mail/MailBundleDto.h"

namespace ember {

class UIItemSlot;

namespace BeastDemonEventRewards {

/// What a quest or pass claim took: granted and saved at once, and shown in the result grid while the page
/// that claimed it is in view.
void ShowAndGrant(const std::vector<vantel::MailBundleDto>& rewardedBundles, bool inView);

/// Waits for a quest or pass claim and grants what the server gave, whether or not the page that claimed it
/// is still open: the claim takes no lock, so the player may have turned to another page or closed the popup.
/// It is no coroutine of the page, whose waits end with its opening. The record is then read again, for the
/// tab's red dot.
Task<> Claim(Task<vantel::ResponseBeastDemonEventReward> claim, std::function<bool()> isInView,
             std::function<Task<bool>()> reload);

/// Fills a slot with a reward whose tap opens its info.
void FillSlot(UIItemSlot& slot, const vantel::MailBundleDto& reward);

}  // namespace BeastDemonEventRewards
}  // namespace ember
