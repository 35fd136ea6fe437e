#pragma once

#include <vector>

#include "engine/base/Enum.h"
#include "player/records/DollRecords.h"
#include "player/rules/Rules.h"
#include "player/rules/abilities/AbilitySlots.h"
#include "tables/types/BossDollType.h"
#include "tables/values/StatData.h"

namespace ember {

NAMED_ENUM(CanLevelUpBossDollPassiveErrorType,
    NONE = 0,
    DONT_HAVE_BOSS_DOLL = 1,
    MAX_LEVEL = 2,
    NOT_OPEN_PASSIVE = 3,
    NOT_ENOUGH_COST = 4,
    NOT_ENOUGH_MATERIAL = 5,
    TABLE_ERROR = 6,
    UNKOWN_ERROR = 7,
);

NAMED_ENUM(SetBossDollSummonIdErrorType,
    NONE = 0,
    DONT_HAVE_BOSS_DOLL = 1,  // The evolution of that look is not yet reached.
    TABLE_ERROR = 2,
    UNKOWN_ERROR = 3,
);

/// What evolving opens up for a boss doll: ability slots to reroll, a chain of passives, and a choice of
/// looks.
class BossDollAbilityRules : public Rules {
public:
    using Rules::Rules;

    // Ability slots, one for each evolution and twelve to a page
    int GetMaxBossDollAbilityCount(BossDollType type, int page) const;

    /// Fills the page with empty slots. Null for a doll that is not owned.
    AbilitySlotList* MakeEmptyBossDollAbilityStat(BossDollType type, int page);

    /// Adds the slots that an existing page has newly earned.
    void OpenBossDollAbilityStatSlot(BossDollType type, int page);

    /// The pointers hold until the doll evolves or the page is made anew.
    std::vector<UserAbilityStatInfo*> GetBossDollAbilityList(BossDollType type, int page) const;

    void ToggleLockBossABilityAbilityStat(UserAbilityStatInfo* slot);
    int GetBossDollAbilityStatLockCount(BossDollType type, int page) const;
    bool IsBossDollAbilityStatLockAll(BossDollType type, int page) const;

    /// Whether a reroll would lose a stat of legend grade or better.
    bool CheckUnlockBossDollAbilityLegendStat(BossDollType type, int page) const;

    int GetResetBossDollAbilityCost(BossDollType type, int page) const;
    bool CanResetBossDollAbilityStat(BossDollType type, int page) const;

    /// Rerolls the unlocked slots. The caller pays afterwards.
    bool ResetBossDollAbility(BossDollType type, int page);

    // Passives, each of which opens when the one before it is at its highest level
    static StatData GetBossDollPassiveStatValue(int64_t passiveId, int level);
    int GetBossDollPassiveLevel(BossDollType type, int64_t passiveId) const;
    bool IsMaxBossDollPassiveLevel(BossDollType type, int64_t passiveId) const;
    bool IsOpenedBossDollPassive(BossDollType type, int64_t passiveId) const;

    /// The passive to raise next, and the last that is shown. 0 for none.
    int64_t GetCurrentBossDollPassiveId(BossDollType type) const;
    static int64_t GetLastBossDollPassiveId(BossDollType type);

    static bool GetLevelUpBossDollPassiveMaterial(BossDollType type, int64_t passiveId, int64_t& materialId,
                                                  Decimal& count);
    static Decimal GetLevelUpBossDollPassiveCost(int64_t passiveId, int level);

    bool CanLevelUpBossDollPassive(BossDollType type, int64_t passiveId,
                                   CanLevelUpBossDollPassiveErrorType& error) const;

    /// Spends the material. The caller pays the cost afterwards.
    bool LevelUpBossDollPassive(BossDollType type, int64_t passiveId,
                                CanLevelUpBossDollPassiveErrorType& error);
    void ShowLevelUpBossDollPassiveErrorNotice(BossDollType type,
                                               CanLevelUpBossDollPassiveErrorType error) const;

    // The look, which is that of any evolution that the doll has reached
    bool CanSetBossDollSummonId(BossDollType type, int64_t lookId, SetBossDollSummonIdErrorType& error) const;
    bool SetBossDollSummonId(BossDollType type, int64_t lookId, SetBossDollSummonIdErrorType& error);
    void ShowSetBossDollSummonIdErrorNotice(SetBossDollSummonIdErrorType error) const;

    // Their shares of a doll's stats
    static void AddAbilityStats(const UserBossDollData& doll, OrderedMap<StatType, double>& stats);
    static void AddPassiveStats(const UserBossDollData& doll, OrderedMap<StatType, double>& stats);

private:
    // Where a snapshot differs.
    bool RollsMultipliersOnNewPage() const { return services.IsSnapshot(); }

    AbilitySlotList* PageOf(BossDollType type, int page) const;
};

}  // namespace ember
