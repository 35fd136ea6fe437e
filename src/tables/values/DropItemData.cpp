#include "tables/values/DropItemData.h"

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
    return Format("{0}_{1}", ItemId, ItemCount);
}

}  // namespace ember
