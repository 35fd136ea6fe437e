/*
 * Decides what a reward slot shows and which popup its tap opens. The overloads for drop items and
 * mail lines convert their input and end in the one that takes an id, mail type, count and
 * upgrade, which picks the screen. Companions are looked up among the models, while packages are
 * first exchanged for the item that their store product sells. The glow uses a similar lookup to
 * find a grade.
 */
#include "screens/rewards/RewardSlots.h"

#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "player/rewards/RewardGrants.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardScreens.h"
#include "tables/ItemKinds.h"
#include "tables/TableManager.h"
#include "tables/mail/MailBundles.h"
#include "tables/mail/RewardKinds.h"
#include "tables/ports/Companions.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/VipRows.h"

namespace ember::GameExtensions {

namespace {

constexpr int LOWEST_GLOWING_GRADE = 4;

// The result is null when no product matches the package, so callers check it before reading
// SellItemId.
const StoreInfoData* ProductOf(int64_t packageId) {
    return FindPackageProduct(UserInfoManager::Instance(), packageId);
}

void OpenTableItemInfo(int64_t itemId, Decimal count, int upgrade) {
    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(itemId);
    // An id that the item table lacks opens nothing.
    if (!item) {
        return;
    }

    // The item's table type picks the popup. Only equipment needs the upgrade, and only the plain
    // item popup takes the count.
    if (item->Type == ItemType::SERVER_RANDOM_BOX) {
        RewardScreens::OpenRandomBoxInfo(itemId);
    } else if (IsEquipmentItemType(item->Type)) {
        RewardScreens::OpenEquipmentInfo(itemId, upgrade);
    } else {
        RewardScreens::OpenItemInfo(itemId, count);
    }
}

int GradeOf(MailType type, int id) {
    // Anything that cannot be found gets grade 0, which is below the glow's bound, so an unknown
    // reward stays dark.
    if (IsCompanionReward(type)) {
        const auto companion = FindCompanion(type, id);
        return companion ? companion->Grade : 0;
    }

    int64_t itemId = id;
    if (type == MailType::PackageItem) {
        const StoreInfoData* product = ProductOf(id);
        itemId = product ? product->SellItemId : 0;
    }
    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(itemId);
    return item ? item->Grade : 0;
}

}  // namespace

void SetOnClickItemSlot(int64_t itemId, MailType mailType, Decimal itemCount, int itemUpgrade) {
    const auto modelId = static_cast<int>(itemId);
    if (IsCompanionReward(mailType)) {
        // The return is taken whether or not the companion is known, so its id is never looked up
        // as an item id, where the same number could mean something else.
        if (FindCompanion(mailType, modelId)) {
            RewardScreens::OpenCompanionInfo(mailType, modelId);
        }
        return;
    }

    if (mailType == MailType::Vip) {
        const vantel::VipData* vip = FindVipReward(itemId);
        if (!vip) {
            return;
        }
        RewardScreens::OpenVipInfo(vip->level);
    } else if (mailType == MailType::SeasonPass) {
        RewardScreens::OpenSeasonPassInfo(modelId);
    } else if (mailType == MailType::MissionPass) {
        RewardScreens::OpenMissionPassInfo(modelId);
    } else if (mailType == MailType::PackageItem) {
        const StoreInfoData* product = ProductOf(itemId);
        // From here on the id is that of the item sold, so the popup tells of the contents and not
        // of the package. Without a product the id stays as it was.
        itemId = product ? product->SellItemId : itemId;
    }
    OpenTableItemInfo(itemId, itemCount, itemUpgrade);
}

void SetOnClickItemSlot(const DropItemData& reward) {
    SetOnClickItemSlot(reward.ItemId, reward.MailType, reward.ItemCount, reward.Upgrade);
}

void SetOnClickItemSlot(const vantel::MailBundleDto& mailBundleDto) {
    SetOnClickItemSlot(ToDropItem(mailBundleDto));
}

void SetOnClickAttendanceSlot(const vantel::MailBundleDto& mailBundleDto) {
    SetOnClickItemSlot(mailBundleDto);
}

void ShowMailBundle(UIItemSlot& slot, const vantel::MailBundleDto& bundle) {
    // The handler holds its own copy of the line, since a tap can come long after the caller's
    // reference has ended.
    slot.SetUI(
        bundle.itemId, bundle.itemCount, bundle.itemUpgrade,
        [bundle](UIItemSlot&) { SetOnClickItemSlot(bundle); }, static_cast<MailType>(bundle.mailType));
    slot.GetNode().SetActive(true);
}

void SetActiveGlow(Node& glow, const vantel::MailBundleDto& mailBundleDto) {
    const int grade = GradeOf(static_cast<MailType>(mailBundleDto.mailType), mailBundleDto.itemId);
    glow.SetActive(grade >= LOWEST_GLOWING_GRADE);
}

}  // namespace ember::GameExtensions
