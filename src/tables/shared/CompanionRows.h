#pragma once

#include <string>
#include <vector>

#include "engine/base/TextId.h"
#include "tables/shared/SoulEffectType.h"
#include "tables/shared/SoulSkillType.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// What souls, wings, egos, carriages, beast demons and special appearances have in common.
struct CollectibleData {
    int id = 0;
    int grade = 0;
    TextId lmk;
    std::string memo;
    TextId obtainedLmk;    // the name once it is owned
    std::string openTime;  // ISO 8601; empty for always open

    void Describe(Fields& f);
};

/// One level of a collectible, with the effects of owning it. Its rows stand in level order.
struct CollectibleUpgradeData {
    int id = 0;
    std::vector<SoulEffectType> holdingEffecttTypes;
    std::vector<float> holdingEffecttValues;
    int level = 0;
    int upgradeCount = 0;  // copies needed to leave this level

    void Describe(Fields& f);
};

/// One level of a collectible that can also be equipped.
struct CompanionUpgradeData : CollectibleUpgradeData {
    std::vector<SoulEffectType> equipEffecttTypes;
    std::vector<float> equipEffecttValues;
    std::vector<float> skillParams;

    void Describe(Fields& f);
};

/// One level of a demon grade. A grade's rows stand in level order.
struct DemonGradeData {
    int id = 0;
    int grade = 0;
    int level = 0;
    TextId lmk;
    std::vector<SoulEffectType> mainEffectTypes;
    std::vector<float> mainEffectValues;
    int maxLevel = 0;
    int upgradeCostAmount = 0;
    int upgradeCostId = 0;

    void Describe(Fields& f);
};

/// A skill of a companion, at the position of its id.
struct SoulSkillData {
    int id = 0;
    float coolTime = 0;     // shown when above 0
    int coolTimeIndex = 0;  // the parameter to show as cool time; below 0 for none
    float createDelay = 0;
    TextId descLmk;               // formatted with the parameters
    bool hasUpgradeData = false;  // the parameters come from the companion's level, not from `skillParams`
    TextId nameLmk;
    float param0 = 0;
    float param1 = 0;
    float param2 = 0;
    std::vector<float> skillParams;
    SoulSkillType soulSkillType{};
    float subCoolTime = 0;            // the cool time that really runs after a use
    std::vector<float> upgradeParam;  // one parameter per level; entry n serves the soul at level n

    void Describe(Fields& f);
};

/// One level of a companion's skill, held by no table.
struct SoulSkillUpgradeData {
    float coolTime = 0;
    int level = 0;
    std::vector<float> skillParams;
    SoulSkillType skillType{};

    void Describe(Fields& f);
};

/// How a stat effect is worded.
struct SoulEffectData {
    SoulEffectType effectType{};
    std::string format;  // of the effect's value
    TextId lmk;
    std::string memo;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
