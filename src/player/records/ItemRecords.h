#pragma once

#include "engine/base/Decimal.h"
#include "engine/base/OrderedMap.h"
#include "engine/json/Fields.h"
#include "tables/types/ItemType.h"
#include "tables/types/SpecialEquipmentType.h"

namespace ember {

/// The player's stock of one item.
struct UserItemInfo {
    int64_t DBKey = 0;
    int64_t ItemId = 0;
    Decimal Count;
    bool IsNew = false;

    /// A record spent to none stays with its mark, but nothing new is held.
    bool IsNewAndHeld() const { return IsNew && Count > Decimal(); }

    void Describe(Fields& f);
};

/// One piece of equipment.
struct UserEquipmentInfo {
    int64_t DBKey = 0;
    int64_t ItemId = 0;
    int Upgrade = 0;
    bool IsLocked = false;
    std::vector<int64_t> CraftingStatIdList;  // One for each socket; 0 is an empty one.

    UserEquipmentInfo() = default;
    UserEquipmentInfo(int64_t dbKey, int64_t itemId, int upgrade, int socketCount);

    void Describe(Fields& f);
};

/// A piece that has left the inventory to be sold at the exchange. The times are server ticks.
struct UserExchangeItemInfo {
    int64_t ExchangeDBKey = 0;
    UserEquipmentInfo EquipmentInfo;
    Decimal SellPrice;
    int64_t RegistTime = 0;
    int64_t EndTime = 0;

    void Describe(Fields& f);
};

/// What has been registered in one equipment collection.
struct UserCollectionInfo {
    int64_t CollectionId = 0;
    std::vector<bool> RegiInfos;  // By upgrade level. It keeps the length that it was saved with.

    UserCollectionInfo() = default;
    explicit UserCollectionInfo(int64_t collectionId);

    void Describe(Fields& f);
};

/// What is saved as `ITEM`.
struct UserItemSaveData {
    std::vector<UserExchangeItemInfo> exchangeItemList;
    OrderedMap<int64_t, int64_t> showcaseEquipmentMap;    // Keys of pieces, by item id.
    OrderedMap<int64_t, UserItemInfo> itemMap;            // By item id.
    OrderedMap<int64_t, UserEquipmentInfo> equipmentMap;  // By key.
    OrderedMap<int64_t, int> maxEquipmentUpgradeValueMap;
    OrderedMap<ItemType, int64_t> equippedEquipmentMap;
    OrderedMap<int64_t, UserCollectionInfo> collectionMap;

    bool IsValidData() const;

    void Describe(Fields& f);
};

/// The progress along one type of special equipment.
struct UserSpecialEquipmentInfoData {
    SpecialEquipmentType CurType{};
    int CurEquipmentOrder = 0;  // Of the highest piece acquired.
    int CurEquipmentUpgrade = 0;
    OrderedMap<int64_t, int> EnchantMap;  // Levels by piece id.

    void Describe(Fields& f);
};

}  // namespace ember
