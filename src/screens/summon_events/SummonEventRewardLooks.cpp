/*
 * Works out how a mail reward looks from its kind alone, with a table lookup per call and no
 * state. A package is shown as the item that its product sells, a companion by its own summary,
 * and everything else as a row of the item table. Callers have to expect both no look and a look
 * with an empty sprite.
 */
#include "screens/summon_events/SummonEventRewardLooks.h"

#include "core/texts/Localization.h"
#include "player/UserInfoManager.h"
#include "player/rewards/RewardGrants.h"
#include "screens/items/UIItemSlot.h"
#include "tables/TableManager.h"
#include "tables/ports/Companions.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StoreRows.h"

namespace ember {
namespace {

using SummonEventRewardLooks::RewardLook;

constexpr float LARGE_COMPANION_SCALE = 1.5;

std::optional<RewardLook> ItemLook(int64_t itemId, Decimal count) {
    const ItemInfoData* item = TableManager::ItemInfoTable().GetValue(itemId);
    if (!item) {
        return std::nullopt;
    }
    // Atlas and scale are left at their defaults, the public atlas and 1.
    return RewardLook{.name = Localization::Dev(item->Name), .sprite = item->ResName, .count = count};
}

float IconScaleOf(MailType kind) {
    // Asked for companion kinds only: Soul and Orb keep their size, the others are enlarged to
    // 1.5.
    return kind == MailType::Soul || kind == MailType::Orb ? 1 : LARGE_COMPANION_SCALE;
}

}  // namespace

std::optional<RewardLook> SummonEventRewardLooks::LookOf(const vantel::MailBundleDto& reward) {
    const auto kind = static_cast<MailType>(reward.mailType);
    const Decimal count(reward.itemCount);
    switch (kind) {
        case MailType::PackageItem: {
            const StoreInfoData* product =
                GameExtensions::FindPackageProduct(UserInfoManager::Instance(), reward.itemId);
            if (!product) {
                return std::nullopt;
            }
            // The reward's id names the package here, so the item comes from the product's
            // SellItemId and the count is converted for that product.
            return ItemLook(product->SellItemId, GameExtensions::PackageCountOf(*product, count));
        }
        case MailType::Soul:
        case MailType::Wing:
        case MailType::Orb:
        case MailType::Ego:
        case MailType::Carriage:
        case MailType::SpecialAppearance:
        case MailType::BeastDemon: {
            const std::optional<CompanionSummary> companion =
                FindCompanion(kind, static_cast<int>(reward.itemId));
            if (!companion) {
                // Unlike a missing item this still gives a look, with the count but no name or
                // sprite.
                return RewardLook{.count = count};
            }
            return RewardLook{.name = companion->Name,
                              .atlas = CompanionAtlas(kind),
                              .sprite = companion->ResName,
                              .count = count,
                              .iconScale = IconScaleOf(kind)};
        }
        // Normal ends up here, as does any number without a case above; the id is then taken as an
        // item id.
        default:
            return ItemLook(reward.itemId, count);
    }
}

}  // namespace ember
