#pragma once

#include "player/rules/Rules.h"
#include "player/rules/abilities/AbilitySlots.h"
#include "player/rules/awakening/AwakeningErrors.h"
#include "tables/values/StatData.h"

namespace ember {

class AwakeningAbilityRules;
class StatMap;

/// The awakening of each class, one class after the other. Its levels raise ten stats in turn: six that copy
/// the class's ability slots and four that are a share of the equipment's. The class's grid of awakening
/// abilities, which `AwakeningAbilityRules` keeps, multiplies them.
class AwakeningRules : public Rules {
public:
    static constexpr int STAT_COUNT = 10;

    using Rules::Rules;

    /// Gives each class that has no record its own, with a freshly shuffled deck of abilities.
    void InitAwakeCharacter();
    void AddAwakeCharacter(PromotionType type);

    /// Null for a class without a record.
    UserAwakeData* GetCharacterAwakeData(PromotionType type) const;
    int GetCharacterAwake(PromotionType type) const;

    bool CheckActivatedAwakeCharacter(PromotionType type, CheckActivatedAwakeCharacterErrorType& error) const;
    void ShowCheckActivatedAwakeCharacterErrorNotice(CheckActivatedAwakeCharacterErrorType error) const;

    Decimal GetCharacterAwakeCost(PromotionType type) const;
    bool CanAwakeCharacter(PromotionType type, CanAwakeCharacterErrorType& error) const;

    /// Pays for one level, and gains it.
    bool AwakeCharacter(PromotionType type, CanAwakeCharacterErrorType& error);
    void ShowAwakeCharacterErrorNotice(CanAwakeCharacterErrorType error) const;

    /// How many of the class's levels went into one of the ten stats.
    int GetCharacterAwakeStatLevel(PromotionType type, int index) const;

    /// One of the ten stats, before any ability multiplies it.
    StatData GetCharacterAwakeStat(PromotionType type, int index) const;

    /// The table's value of one slot. Empty when there is no such list, slot or row.
    static StatData GetAbilityStatDataFromList(const AbilitySlotList* list, int index);

    void UpdateCharacterAwakeStat();
    double GetCharacterAwakeTotalStat(StatType type) const;

    AwakeningAbilityRules& Abilities() const;

private:
    // Where a snapshot differs.
    bool OpensByStageAlone() const { return services.IsSnapshot(); }

    bool IsContentOpen() const;
    bool HasFilledEverySlot(PromotionType type) const;
    void AddStatsOfClass(PromotionType type, StatMap& stats) const;
};

}  // namespace ember
