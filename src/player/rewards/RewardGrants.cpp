/*
 * Turns one reward line into a change for the player, choosing the way by the line's mail type.
 * VIP and pass lines go through `RewardModels`, while packages and table items go to the given
 * `PlayerState` along with the log source. The finders return null for an unknown id and the grant
 * is then skipped, so such a line is dropped without an error.
 */
#include "player/rewards/RewardGrants.h"

#include "player/UserInfoManager.h"
#include "player/ports/RewardModels.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "tables/GameVariables.h"
#include "tables/ItemKinds.h"
#include "tables/TableManager.h"
#include "tables/mail/RewardKinds.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShopRows.h"
#include "tables/shared/VipRows.h"

namespace ember::GameExtensions {

namespace {

void AddVipLevel(int itemId) {
    if (const vantel::VipData* vip = FindVipReward(itemId)) {
        RewardModels::SetVipLevel(vip->level);
    }
}

void AddPackage(PlayerState& state, const vantel::MailBundleDto& line, LogSourceType source) {
    if (const StoreInfoData* product = FindPackageProduct(state, line.itemId)) {
        state.Items().AddItemCount(product->SellItemId, PackageCountOf(*product, line.itemCount), source);
    }
}

void AddTableItem(PlayerState& state, const vantel::MailBundleDto& line, LogSourceType source,
                  bool isNewEvent) {
    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(line.itemId);
    if (!item) {
        return;
    }
    // Only equipment uses the line's upgrade and the new event mark. For other items both are
    // ignored, and the whole count is added in one call.
    if (!IsEquipmentItemType(item->Type)) {
        state.Items().AddItemCount(line.itemId, line.itemCount, source);
        return;
    }

    // Equipment is added piece by piece, so 3 pieces make three calls; 0 or fewer add nothing.
    const int64_t pieces = ItemRules::PiecesOf(Decimal(line.itemCount));
    for (int64_t piece = 0; piece < pieces; ++piece) {
        state.Equipment().AddEquipment(line.itemId, line.itemUpgrade, source, isNewEvent);
    }
}

}  // namespace

void AddItem(const vantel::MailBundleDto& bundleDto, LogSourceType source, bool isNewEvent) {
    AddItem(UserInfoManager::Instance(), bundleDto, source, isNewEvent);
}

void AddItem(PlayerState& state, const vantel::MailBundleDto& bundleDto, LogSourceType source,
             bool isNewEvent) {
    const auto type = static_cast<MailType>(bundleDto.mailType);
    if (type == MailType::Vip) {
        AddVipLevel(bundleDto.itemId);
    } else if (type == MailType::SeasonPass) {
        RewardModels::RefreshSeasonPass();
    } else if (type == MailType::MissionPass) {
        RewardModels::RefreshMissionPass();
    } else if (type == MailType::PackageItem) {
        AddPackage(state, bundleDto, source);
    } else if (!IsCompanionReward(type) && type != MailType::NewUserGuideEvent) {
        // Reached by each type not named above, save companions and the new user guide event,
        // which get no grant here.
        AddTableItem(state, bundleDto, source, isNewEvent);
    }
}

// The search goes on past a matching row that has no store items, or whose product is not in the
// store table, so a later row with the same id can still answer.
const StoreInfoData* FindPackageProduct(const PlayerState& state, int64_t packageId) {
    for (const vantel::InstantPackageData& package : SharedData().instantPackageData) {
        if (package.id != packageId || package.storeItemIds.empty()) {
            continue;
        }

        const auto* offer = state.Records().instantPackageData.dataMap.Find(package.id);
        const int lastStep = static_cast<int>(package.storeItemIds.size()) - 1;
        // Without an offer the player stands at step 0. A saved index is held to the list: with 3
        // store items, an index of 5 gives step 2, the last. The check for an empty list above
        // keeps `lastStep` from falling below 0, which `std::clamp` needs.
        const int step = std::clamp(offer ? offer->PackageIndex : 0, 0, lastStep);
        if (const auto* product = TableManager::StoreInfoTable().TryGetValue(package.storeItemIds[step])) {
            return product;
        }
    }
    return nullptr;
}

// With a `SellItemCount` of 10, 3 packages give 30, and a negative number of packages gives 0.
Decimal PackageCountOf(const StoreInfoData& product, Decimal packages) {
    constexpr int64_t MOST_PACKAGES_AT_ONCE = GameVariables::ExpanedMaxEquipmentCount;
    return Decimal(product.SellItemCount) * std::clamp(packages, Decimal(0), Decimal(MOST_PACKAGES_AT_ONCE));
}

// The id is the row's position, so 4 rows accept 0 to 3.
const vantel::VipData* FindVipReward(int64_t itemId) {
    const auto& rows = SharedData().vipData;
    return itemId >= 0 && itemId < std::ssize(rows) ? &rows[itemId] : nullptr;
}

}  // namespace ember::GameExtensions
