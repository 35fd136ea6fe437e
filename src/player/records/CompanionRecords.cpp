/*
 * Lists the JSON fields of the aide, artifact, phantom, monster bond and soldier records, and sets
 * the starting values of a newly gained aide, artifact or bond.
 */
#include "player/records/CompanionRecords.h"

#include "tables/GameVariables.h"

namespace ember {

void UserArtifactSlotData::Describe(Fields& f) {
    f("SlotIndex", SlotIndex);
    f("EquippedArtifactId", EquippedArtifactId);
}

// Fills in one empty slot per index, so a count of 3 gives slots 0, 1 and 2 with artifact id 0.
// The default constructor adds no slots.
UserAideInfoData::UserAideInfoData(int64_t aideId, int level) : AideId(aideId), Level(level) {
    for (int index = 0; index < GameVariables::ArtifactSlotCountPerAide; ++index) {
        ArtifactSlotDataList.push_back({.SlotIndex = index});
    }
}

void UserAideInfoData::Describe(Fields& f) {
    f("AideId", AideId);
    f("Level", Level);
    f("ArtifactSlotDataList", ArtifactSlotDataList);
}

// A new artifact starts at level 1, unpolished, with the given count taken as it is.
UserArtifactData::UserArtifactData(int64_t id, int count) : Id(id), Level(1), Count(count) {}

void UserArtifactData::Describe(Fields& f) {
    f("Id", Id);
    f("Level", Level);
    f("PolishingLevel", PolishingLevel);
    f("Count", Count);
}

void UserPhantomInfoData::Describe(Fields& f) {
    f("Id", Id);
    f("Level", Level);
    f("Count", Count);
    f("AwakeLevel", AwakeLevel);
}

void UserPhantomGroupInfoData::Describe(Fields& f) {
    f("GachaLevel", GachaLevel);
    f("GachaExp", GachaExp);
    f("PhantomMap", PhantomMap);
}

// Starts at grade 1 with no copies; the default constructor leaves the grade at 0.
UserMonsterRelationshipData::UserMonsterRelationshipData(int64_t id) : Id(id), Grade(1) {}

void UserMonsterRelationshipData::Describe(Fields& f) {
    f("Id", Id);
    f("Count", Count);
    f("Grade", Grade);
}

void UserSoldierInfoData::Describe(Fields& f) {
    // Soldiers use one-letter keys instead of the member names. Changing a letter would lose touch
    // with data already saved under it.
    f("A", Id);
    f("B", LeftEquipmentDBKey);
    f("C", RightEquipmentDBKey);
    f("D", SoulStoneCountMap);
    f("E", TraitLevel);
}

}  // namespace ember
