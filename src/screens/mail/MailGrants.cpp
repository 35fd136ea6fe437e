/*
 * Turns received mail bundles into rewards and into the lines that a result screen shows. Handle
 * branches on the kind of the bundle: plain items and the contents of packages go through
 * GrantItem, while the other kinds are listed and at most set a level, refresh a pass or store
 * event data. Lines and the pass flag build up over calls, so one object can cover a whole answer,
 * and Add joins two of them.
 */
#include "screens/mail/MailGrants.h"

#include "player/UserInfoManager.h"
#include "player/ports/MailModels.h"
#include "player/ports/RewardModels.h"
#include "player/rewards/RewardGrants.h"
#include "player/rules/events/EventLogRules.h"
#include "player/rules/mail/MailRules.h"
#include "tables/mail/RewardKinds.h"
#include "tables/ports/Companions.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/VipRows.h"

namespace ember {
namespace {

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

}  // namespace

void MailGrants::Add(const MailGrants& other) {
    results.insert(results.end(), other.results.begin(), other.results.end());
    hasPassItem = hasPassItem || other.hasPassItem;
}

void MailGrants::GrantItem(int64_t itemId, Decimal count, int upgrade) {
    // The line depends on the player's rules taking the item, so a refused one is not shown as
    // received.
    if (Player().Mail().ReceiveMailItem(itemId, count, upgrade)) {
        results.emplace_back(itemId, count, MailType::Normal);
    }
    // Asked for refused items too. Once set, the flag is not asked again, so a later plain item
    // cannot clear it.
    if (!hasPassItem) {
        hasPassItem = MailModels::CheckedPassItem(itemId);
    }
}

void MailGrants::Handle(const vantel::MailBundleDto& bundle) {
    // A number that matches no branch below grants nothing and lists nothing.
    const auto type = static_cast<MailType>(bundle.mailType);
    const Decimal count(bundle.itemCount);
    if (type == MailType::Normal) {
        GrantItem(bundle.itemId, count, bundle.itemUpgrade);
    } else if (IsCompanionReward(type)) {
        if (FindCompanion(type, bundle.itemId)) {
            results.emplace_back(bundle.itemId, count, type);
        }
    } else if (type == MailType::Vip) {
        if (const vantel::VipData* vip = GameExtensions::FindVipReward(bundle.itemId)) {
            results.emplace_back(bundle.itemId, count, type);
            RewardModels::SetVipLevel(vip->level);
        }
    } else if (type == MailType::SeasonPass) {
        results.emplace_back(bundle.itemId, count, type);
        RewardModels::RefreshSeasonPass();
    } else if (type == MailType::MissionPass) {
        results.emplace_back(bundle.itemId, count, type);
        RewardModels::RefreshMissionPass();
    } else if (type == MailType::PackageItem) {
        // The mail names a package, not an item: the product found for this player gives the item
        // and the count. Without a product, id 0 and count 0 go on to GrantItem.
        const StoreInfoData* product = GameExtensions::FindPackageProduct(Player(), bundle.itemId);
        const int64_t itemId = product ? product->SellItemId : 0;
        const Decimal total = product ? GameExtensions::PackageCountOf(*product, count) : Decimal(0);
        GrantItem(itemId, total, 0);
    } else if (type == MailType::NewUserGuideEvent) {
        Player().EventLogs().SetNewUserEventGuideData(bundle);
        results.emplace_back(bundle.itemId, count, type);
    }
}

}  // namespace ember
