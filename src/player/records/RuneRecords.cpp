/*
 * Stores runes, their collection progress and what is equipped, and tells whether a rune record
 * holds anything.
 */
#include "player/records/RuneRecords.h"

namespace ember {

// Marks the rune as new; the default constructor, with its false, leaves that to the stored
// "IsNew".
UserRuneInfo::UserRuneInfo(int64_t runeId, int64_t dbKey) : RuneId(runeId), DBKey(dbKey), IsNew(true) {}

void UserRuneInfo::Describe(Fields& f) {
    f("RuneId", RuneId);
    f("DBKey", DBKey);
    f("Upgrade", Upgrade);
    f("IsLocked", IsLocked);
    f("IsNew", IsNew);
    f("StatLevelMap", StatLevelMap);
    // Stat and level share one number, so stat 12 at level 30 is held as 120030.
    f("InheritStatIdList", InheritStatIdList);
    f("BreakLevel", BreakLevel);
    f("LimitBreakTryCount", LimitBreakTryCount);
}

void UserRuneCollectionData::Describe(Fields& f) {
    f("RuneId", RuneId);
    f("CurLevel", CurLevel);
    f("CurExp", CurExp);
}

// One filled map of the three is enough, so collection progress counts even without runes.
bool UserRuneSaveData::IsValidData() const {
    return !equippedRuneMap.empty() || !runeMap.empty() || !runeCollectionMap.empty();
}

void UserRuneSaveData::Describe(Fields& f) {
    f.Required("EquippedRuneMap", equippedRuneMap);
    f.Required("RuneMap", runeMap);
    f("RuneCollectionMap", runeCollectionMap);
}

}  // namespace ember
