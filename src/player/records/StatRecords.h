#pragma once

#include "engine/base/Decimal.h"
#include "engine/base/OrderedMap.h"
#include "engine/json/Fields.h"
#include "engine/json/NumberKeyedMap.h"
#include "tables/types/PromotionType.h"

namespace ember {

/// A saved spread of stat points.
struct StatPresetData {
    std::string N;  // name
    int S = 0;      // strength
    int D = 0;      // dexterity
    int L = 0;      // luck
    int A = 0;      // agility

    void Describe(Fields& f);
};

/// The awakening of one character type.
struct UserAwakeData {
    static constexpr int ABILITY_COUNT = 9;

    PromotionType Type{};
    int Awake = 0;
    std::vector<int> AbilityLevels = std::vector<int>(ABILITY_COUNT);
    std::vector<int> AbilityCandidateList;  // The abilities still to be drawn, from the end.

    void Describe(Fields& f);
};

/// One ability slot of a character type or a boss doll.
struct UserAbilityStatInfo {
    int64_t StatId = 0;
    bool IsLock = false;

    void Describe(Fields& f);
};

/// The character: level, promotion, stat points and upgrades.
struct UserStatInfo {
    int64_t SavedDBKey = 0;  // The last key that was handed out.
    int Level = 0;
    Decimal Exp;
    int64_t Promotion = 0;   // A row of the promotion table.
    int AppearanceType = 0;  // A `PromotionType`, or a special appearance.
    int UserStr = 0;
    int UserDex = 0;
    int UserLuk = 0;
    int UserAgi = 0;
    double UserPower = 0;                 // The battle power when it was last computed.
    OrderedMap<int, int> StatUpgradeMap;  // Levels by row id.
    std::vector<StatPresetData> PresetList;
    NumberKeyedMap<PromotionType, UserAwakeData> CharacterAwakeMap;

    void Describe(Fields& f);
};

/// What is saved as `STAT`.
struct UserStatSaveData {
    UserStatInfo userStatInfo;
    NumberKeyedMap<PromotionType, std::vector<UserAbilityStatInfo>> abilityMap;

    bool IsValidData() const;
    void AfterLoad();

    void Describe(Fields& f);
};

/// The levels of the traits.
struct UserTraitData {
    OrderedMap<int64_t, int> TraitLevelMap;

    bool IsValidData() const { return !TraitLevelMap.empty(); }

    void Describe(Fields& f);
};

/// How many stat books of one kind have been used.
struct UserStatBookData {
    int64_t Id = 0;
    int Level = 0;

    void Describe(Fields& f);
};

}  // namespace ember
