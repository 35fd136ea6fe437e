/*
 * Describes the inventory records to `Fields`: items, equipment, exchange listings, collections
 * and special equipment. The constructors size the socket and registration lists, and
 * `IsValidData` tells a filled save from an empty one.
 */
#include "player/records/ItemRecords.h"

#include "tables/GameVariables.h"

namespace ember {

void UserItemInfo::Describe(Fields& f) {
    f("DBKey", DBKey);
    f("ItemId", ItemId);
    f("Count", Count);
    f("IsNew", IsNew);
}

// The list gets one zero per socket, so 3 gives three empty sockets. A negative count is raised to
// 0, since as a vector size it would turn into a huge number.
UserEquipmentInfo::UserEquipmentInfo(int64_t dbKey, int64_t itemId, int upgrade, int socketCount)
    : DBKey(dbKey), ItemId(itemId), Upgrade(upgrade), CraftingStatIdList(std::max(socketCount, 0)) {}

void UserEquipmentInfo::Describe(Fields& f) {
    f("DBKey", DBKey);
    f("ItemId", ItemId);
    f("Upgrade", Upgrade);
    f("IsLocked", IsLocked);
    f("CraftingStatIdList", CraftingStatIdList);
}

void UserExchangeItemInfo::Describe(Fields& f) {
    f("ExchangeDBKey", ExchangeDBKey);
    // The whole piece is nested here, so its upgrade, lock and sockets stay with the listing.
    f("EquipmentInfo", EquipmentInfo);
    f("SellPrice", SellPrice);
    f("RegistTime", RegistTime);
    f("EndTime", EndTime);
}

// Levels count from 0 up to and including the maximum, hence the extra entry: a maximum of 5 needs
// six flags, all false at first.
UserCollectionInfo::UserCollectionInfo(int64_t collectionId)
    : CollectionId(collectionId), RegiInfos(GameVariables::MaxCollectionUpgradeLevel + 1) {}

void UserCollectionInfo::Describe(Fields& f) {
    f("CollectionId", CollectionId);
    f.Required("RegiInfos", RegiInfos);
}

// Any one of the seven collections with an entry makes the save valid.
bool UserItemSaveData::IsValidData() const {
    return !exchangeItemList.empty() || !showcaseEquipmentMap.empty() || !itemMap.empty() ||
           !equipmentMap.empty() || !maxEquipmentUpgradeValueMap.empty() || !equippedEquipmentMap.empty() ||
           !collectionMap.empty();
}

void UserItemSaveData::Describe(Fields& f) {
    f.Required("ExchangeItemList", exchangeItemList);
    f("ShowcaseEquipmentMap", showcaseEquipmentMap);
    f.Required("ItemMap", itemMap);
    f.Required("EquipmentMap", equipmentMap);
    f("MaxEquipmentUpgradeValueMap", maxEquipmentUpgradeValueMap);
    f.Required("EquippedEquipmentMap", equippedEquipmentMap);
    f.Required("CollectionMap", collectionMap);
}

void UserSpecialEquipmentInfoData::Describe(Fields& f) {
    f("CurType", CurType);
    f("CurEquipmentOrder", CurEquipmentOrder);
    f("CurEquipmentUpgrade", CurEquipmentUpgrade);
    f("EnchantMap", EnchantMap);
}

}  // namespace ember
