/*
 * Turns mail bundles into reward lines, item totals and the rewards that screens show. The lines
 * come from `MailbundleManager`, which looks bundles up by id; the shared table supplies the step
 * from position to id and the group flag.
 */
#include "tables/mail/MailBundles.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "tables/mail/MailBundleTotals.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/MailType.h"

namespace ember::GameExtensions {

std::string GetMessage(const vantel::MailBundleDto& dto) {
    return dto.messageLmk.value > 0 ? Localization::Dev(dto.messageLmk) : dto.message;
}

std::vector<vantel::MailBundleDto> GetMailBundleDtoArrayById(int mailBundleId) {
    const auto& rows = SharedData().mailBundleData;
    if (mailBundleId < 0 || mailBundleId >= std::ssize(rows)) {
        return {};
    }
    // The argument is a position, not an id: position 3, whose row has id 120, asks for bundle
    // 120. The overload that takes a list passes its numbers on as ids.
    return MailbundleManager::GetMailBundle(rows[mailBundleId].id);
}

OrderedMap<int64_t, Decimal> SumCountsByItem(const std::vector<vantel::MailBundleDto>& lines) {
    OrderedMap<int64_t, Decimal> totals;
    for (const vantel::MailBundleDto& line : lines) {
        // A first listing starts from zero and fixes the item's place: item 7 with 10, item 9 with
        // 1, then item 7 with 5 gives 15 for 7, followed by 1 for 9. `addedItemCount` is not
        // counted.
        totals[line.itemId] += Decimal(line.itemCount);
    }
    return totals;
}

std::vector<vantel::MailBundleDto> GetMailBundleDtoArrayById(const std::vector<int>& mailBundleIds) {
    std::vector<vantel::MailBundleDto> lines;
    for (const int id : mailBundleIds) {
        // Copied at once, since the next `GetMailBundle` may add to the cache that this reference
        // points into.
        std::ranges::copy(MailbundleManager::GetMailBundle(id), std::back_inserter(lines));
    }
    return lines;
}

std::vector<DropItemData> GrantedBundleRewards(const std::vector<int>& mailBundleIds) {
    std::vector<DropItemData> rewards;
    for (const int bundleId : mailBundleIds) {
        const vantel::MailBundleData* row =
            SharedData().mailBundleData.Find(&vantel::MailBundleData::id, bundleId);
        if (!row) {
            continue;
        }
        const std::vector<vantel::MailBundleDto>& entries = MailbundleManager::GetMailBundle(row->id);
        // The minimum covers a bundle without lines, which then shows nothing instead of being
        // read past its end.
        const size_t shown = row->isGroup ? entries.size() : std::min<size_t>(entries.size(), 1);
        for (size_t index = 0; index < shown; ++index) {
            // The mail keeps the entry's upgrade; the grid shows every reward as an item.
            DropItemData reward = ToDropItem(entries[index]);
            reward.MailType = MailType::Normal;
            rewards.push_back(reward);
        }
    }
    return rewards;
}

DropItemData ToDropItem(const vantel::MailBundleDto& dto) {
    return {dto.itemId, dto.itemUpgrade, dto.itemCount, static_cast<MailType>(dto.mailType)};
}

}  // namespace ember::GameExtensions
