#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/json/Fields.h"
#include "engine/json/NumberKeyedMap.h"
#include "tables/types/RuneEquipType.h"
#include "tables/types/StatType.h"

namespace ember {

/// One rune.
struct UserRuneInfo {
    int64_t RuneId = 0;
    int64_t DBKey = 0;
    int Upgrade = 0;
    bool IsLocked = false;
    bool IsNew = false;
    NumberKeyedMap<StatType, int> StatLevelMap;
    std::vector<std::vector<int64_t>>
        InheritStatIdList;  // A list for each inheritance, of stat * 10000 + level.
    int BreakLevel = 0;
    int LimitBreakTryCount = 0;

    UserRuneInfo() = default;
    UserRuneInfo(int64_t runeId, int64_t dbKey);

    void Describe(Fields& f);
};

/// The collection progress of one rune.
struct UserRuneCollectionData {
    int64_t RuneId = 0;
    int CurLevel = 0;
    int CurExp = 0;

    void Describe(Fields& f);
};

/// What is saved as `RUNE`.
struct UserRuneSaveData {
    OrderedMap<RuneEquipType, int64_t> equippedRuneMap;
    OrderedMap<int64_t, UserRuneInfo> runeMap;  // By key.
    OrderedMap<int64_t, UserRuneCollectionData> runeCollectionMap;

    bool IsValidData() const;

    void Describe(Fields& f);
};

}  // namespace ember
