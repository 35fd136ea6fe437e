/*
 * Builds single rewards and folds a list of them into totals, where item, upgrade and mail type
 * together identify an entry and its two counts are what add up.
 */
#include "tables/values/DropItemData.h"

#include <algorithm>

#include "engine/base/Format.h"

namespace ember {

DropItemData::DropItemData(int64_t itemId, Decimal itemCount, ember::MailType mailType,
                           Decimal itemBonusCount)
    : DropItemData(itemId, 0, itemCount, mailType, itemBonusCount) {}

DropItemData::DropItemData(int64_t itemId, int upgrade, Decimal itemCount, ember::MailType mailType,
                           Decimal itemBonusCount)
    : ItemId(itemId),
      Upgrade(upgrade),
      ItemCount(itemCount),
      MailType(mailType),
      ItemBonusCount(itemBonusCount) {}

std::string DropItemData::ToString() const {
    // Upgrade, mail type and bonus are left out, so two different rewards can give the same text.
    return Format("{0}_{1}", ItemId, ItemCount);
}

std::vector<DropItemData> SummedByItem(const std::vector<DropItemData>& rewards) {
    std::vector<DropItemData> totals;
    for (const DropItemData& reward : rewards) {
        // The mail type is part of the key because it decides what the id refers to. Counts of 3
        // and 2 under one key become a single entry of 5.
        const auto found = std::ranges::find_if(totals, [&](const DropItemData& total) {
            return total.ItemId == reward.ItemId && total.Upgrade == reward.Upgrade &&
                   total.MailType == reward.MailType;
        });
        if (found == totals.end()) {
            totals.push_back(reward);
            continue;
        }
        found->ItemCount += reward.ItemCount;
        found->ItemBonusCount += reward.ItemBonusCount;
    }
    return totals;
}

}  // namespace ember
