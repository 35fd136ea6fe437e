#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/json/Fields.h"
#include "engine/json/NumberKeyedMap.h"
#include "player/records/StatRecords.h"
#include "tables/types/ItemType.h"
#include "tables/types/StatType.h"

namespace ember {

/// One doll, with its spare copies.
struct UserDollInfo {
    int64_t DollId = 0;
    int Level = 0;
    int Count = 0;

    void Describe(Fields& f);
};

/// The collection progress of one doll.
struct UserDollCollectionData {
    int64_t DollId = 0;
    int CurLevel = 0;
    int CurExp = 0;

    void Describe(Fields& f);
};

/// What is saved as `DOLL`.
struct UserDollSaveData {
    OrderedMap<int64_t, UserDollInfo> dollMap;
    int64_t equippedDollId = 0;  // 0 for none.
    OrderedMap<int64_t, UserDollCollectionData> dollCollectionMap;

    bool IsValidData() const;

    void Describe(Fields& f);
};

/// One boss doll.
struct UserBossDollData {
    int64_t DollId = 0;  // The row of its present evolution.
    int Level = 0;
    int Evolve = 0;
    int64_t SummonedId = 0;  // The row of the look that it shows.
    NumberKeyedMap<ItemType, int64_t> EquippedItemMap;
    NumberKeyedMap<StatType, int> StatMap;  // Points spent.
    OrderedMap<int64_t, int> PassiveLevelMap;
    OrderedMap<int, std::vector<UserAbilityStatInfo>> AbilityMap;

    UserBossDollData() = default;
    explicit UserBossDollData(int64_t dollId);

    void Describe(Fields& f);
};

}  // namespace ember
