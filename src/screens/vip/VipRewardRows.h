#pragma once

#include <optional>
#include <vector>

#include "tables/mail/MailBundleDto.h"

namespace ember {

struct ItemInfoData;
class UIVipDailyRewardSlot;

/// What the two VIP popups' reward lists share.
namespace VipRewardRows {

using Rewards = std::optional<std::vector<vantel::MailBundleDto>>;

int CountOf(const Rewards& rewards);
/// The entry at the index, or null past the end.
const vantel::MailBundleDto* At(const Rewards& rewards, int index);
/// Shows the reward in the row's slot, which opens its information when tapped; its item row, or null for an
/// item that the table lacks.
const ItemInfoData* ShowItem(UIVipDailyRewardSlot& slot, const vantel::MailBundleDto& reward);

}  // namespace VipRewardRows
}  // namespace ember
