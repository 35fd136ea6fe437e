/*
 * Describes the doll records and the boss doll record to `Fields`, decides whether the doll save
 * holds anything, and builds a new boss doll.
 */
#include "player/records/DollRecords.h"

namespace ember {

void UserDollInfo::Describe(Fields& f) {
    f("DollId", DollId);
    f("Level", Level);
    f("Count", Count);
}

void UserDollCollectionData::Describe(Fields& f) {
    f("DollId", DollId);
    f("CurLevel", CurLevel);
    f("CurExp", CurExp);
}

// An equipped doll id alone makes the save valid, even with both maps empty.
bool UserDollSaveData::IsValidData() const {
    return equippedDollId != 0 || !dollMap.empty() || !dollCollectionMap.empty();
}

void UserDollSaveData::Describe(Fields& f) {
    f.Required("DollMap", dollMap);
    f("EquippedDollId", equippedDollId);
    f("DollCollectionMap", dollCollectionMap);
}

// The one id fills both rows: a doll made from 7 has `DollId` 7 and shows look 7. Level and
// evolution start at 1, the maps empty.
UserBossDollData::UserBossDollData(int64_t dollId)
    : DollId(dollId), Level(1), Evolve(1), SummonedId(dollId) {}

void UserBossDollData::Describe(Fields& f) {
    f("DollId", DollId);
    f("Level", Level);
    f("Evolve", Evolve);
    f("SummonedId", SummonedId);
    f("EquippedItemMap", EquippedItemMap);
    f("StatMap", StatMap);
    f("PassiveLevelMap", PassiveLevelMap);
    f("AbilityMap", AbilityMap);
}

}  // namespace ember
