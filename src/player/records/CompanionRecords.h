#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/json/Fields.h"

namespace ember {

/// One of an aide's artifact slots.
struct UserArtifactSlotData {
    int SlotIndex = 0;
    int64_t EquippedArtifactId = 0;  // 0 for none.

    void Describe(Fields& f);
};

/// One aide. A loaded one has just the slots that it was saved with.
struct UserAideInfoData {
    int64_t AideId = 0;
    int Level = 0;
    std::vector<UserArtifactSlotData> ArtifactSlotDataList;

    UserAideInfoData() = default;
    UserAideInfoData(int64_t aideId, int level);

    void Describe(Fields& f);
};

/// One artifact, with its spare copies.
struct UserArtifactData {
    int64_t Id = 0;
    int Level = 0;
    int PolishingLevel = 0;
    int Count = 0;

    UserArtifactData() = default;
    UserArtifactData(int64_t id, int count);

    void Describe(Fields& f);
};

/// One phantom, with its spare copies.
struct UserPhantomInfoData {
    int64_t Id = 0;
    int Level = 0;
    int Count = 0;
    int AwakeLevel = 0;

    void Describe(Fields& f);
};

/// The phantoms, and the level at which they are summoned.
struct UserPhantomGroupInfoData {
    int GachaLevel = 0;
    int GachaExp = 0;
    OrderedMap<int64_t, UserPhantomInfoData> PhantomMap;

    bool IsValidData() const { return GachaLevel != 0 || GachaExp != 0 || !PhantomMap.empty(); }

    void Describe(Fields& f);
};

/// The bond with one monster, with its spare copies.
struct UserMonsterRelationshipData {
    int64_t Id = 0;
    int Count = 0;
    int Grade = 0;

    UserMonsterRelationshipData() = default;
    explicit UserMonsterRelationshipData(int64_t id);

    void Describe(Fields& f);
};

/// One soldier.
struct UserSoldierInfoData {
    int64_t Id = 0;
    int64_t LeftEquipmentDBKey = 0;              // 0 for none.
    int64_t RightEquipmentDBKey = 0;             // 0 for none.
    OrderedMap<int64_t, int> SoulStoneCountMap;  // By soldier id * 1000 + the stone's order.
    int TraitLevel = 0;

    void Describe(Fields& f);
};

}  // namespace ember
