#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/json/Fields.h"

namespace ember {

/// One skill that the player owns.
struct UserSkillInfo {
    int64_t SkillId = 0;
    int Level = 0;
    int Count = 0;  // Spare copies.
    int Arousal = 0;
    int64_t SkillStoneDBKey = 0;  // 0 for none.

    void Describe(Fields& f);
};

/// One slot of the skill bar. An empty one is all zeros.
struct UserEquippedSkillInfo {
    int64_t SkillId = 0;
    int Index = 0;
    bool IsAuto = false;
    float RemainCooltime = 0;
    float SkillDelayTime = 0;  // What is left of the pause that follows any skill.

    bool IsEmpty() const { return SkillId == 0; }

    void Describe(Fields& f);
};

/// What is saved as `SKILL`.
struct UserSkillSaveData {
    OrderedMap<int64_t, UserSkillInfo> skillMap;
    int curEquippedSkillTabIndex = 0;
    OrderedMap<int, std::vector<UserEquippedSkillInfo>> savedEquippedSkillMap;  // By tab.
    int curDefensePvpTabIndex = 0;
    OrderedMap<int, bool> skillAutoMap;  // By skill id.

    bool IsValidData() const;
    void AfterLoad();

    void Describe(Fields& f);
};

/// One skill stone.
struct UserSkillStoneData {
    int64_t DBKey = 0;
    int64_t StoneId = 0;
    bool IsLocked = false;

    void Describe(Fields& f);
};

/// The collection progress of one kind of skill stone.
struct UserSkillStoneCollectionData {
    int64_t SkillStoneId = 0;
    int CurLevel = 0;
    int CurExp = 0;

    void Describe(Fields& f);
};

/// A saved assignment of stones to skills.
struct UserSkillStonePresetData {
    int Index = 0;
    std::string Name;
    OrderedMap<int64_t, int64_t> PresetMap;  // Keys of stones, by skill id.

    void Describe(Fields& f);
};

}  // namespace ember
