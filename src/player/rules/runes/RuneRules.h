#pragma once

#include <optional>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "player/rules/Rules.h"
#include "player/stats/StatMap.h"
#include "tables/values/StatData.h"

namespace ember {

struct RuneInfoData;
struct UserRuneInfo;

NAMED_ENUM(CanUpgradeRuneErrorType,
    NONE = 0,
    NOT_ENOUGH_COST = 1,
    DONT_HAVE_RUNE = 2,
    IS_MAX_LEVEL = 3,
    IS_LOCKED = 4,
    UNKOWN_ERROR = 5,
    TABLE_ERROR = 6,
);

/// What one step of a rune's options did: a new option has no `curLevel`, and nothing done leaves all at 0.
struct RuneStatChange {
    StatType type{};
    int curLevel = 0;
    int nextLevel = 0;

    bool operator==(const RuneStatChange&) const = default;
};

/// The runes, their stats and their upgrades.
///
/// A rune has a main stat that grows with its upgrade, and up to five options that are rolled at random: a
/// new one on each even upgrade while there is room, and then a raise of one of them. Only the equipped runes
/// add to the player's stats. No rule here takes gold: the caller pays the upgrade, whether it succeeded or
/// not.
class RuneRules : public Rules {
public:
    using StatValues = OrderedMap<StatType, double>;

    using Rules::Rules;

    void OnRecordsReplaced() override;

    // Owning
    bool HasRune(int64_t dbKey) const;
    UserRuneInfo* GetUserRuneInfo(int64_t dbKey) const;
    static const RuneInfoData* RowOf(int64_t runeId);

    /// Creates a rune, with its first options and, off a snapshot, already upgraded that many times.
    void AddRune(int64_t id, int upgrade);

    // Options. Neither marks the record: the callers do.
    RuneStatChange MakeRuneStatNew(int64_t dbKey);
    RuneStatChange UpgradeRuneStat(int64_t dbKey);

    static int GetRuneStatInterval(int grade);
    static int GetRuneUpgradeChance(int curUpgrade);
    static int64_t GetRuneStatIdByStatType(StatType type, int level);

    // Upgrades
    static int GetRuneUpgradeCost(int64_t runeId, int curUpgrade);
    bool IsMaxRuneLevel(int64_t dbKey) const;
    bool CanUpgradeRune(int64_t dbKey, CanUpgradeRuneErrorType& error) const;

    /// Rolls the chance of the rune's level. A failed roll changes nothing.
    bool UpgradeRune(int64_t dbKey, RuneStatChange& change);
    void ShowUpgradeRuneErrorNotice(CanUpgradeRuneErrorType error) const;

    // Stats
    std::vector<StatData> GetRuneStatDataList(int64_t dbKey, bool includeMainStat,
                                              bool includeInheritStat) const;
    void GetInheritedStatMap(int64_t dbKey, StatValues& statMap) const;

    /// The share of its values that the inherited set at this position, from 1, gives.
    static double GetInheritStatRation(int level);

    void UpdateRuneStat();
    double GetRuneTotalStat(StatType type);

    // The power of the player with one rune on top of the stats without runes, for comparing runes.
    double GetRunePower(int64_t dbKey, int lv);
    void RemoverunePowerCache(int64_t dbKey);

private:
    // Where a snapshot differs.
    bool CreatesUpgradedRunes() const { return !services.IsSnapshot(); }

    /// One level up, with the option that an even level brings.
    RuneStatChange RaiseUpgrade(UserRuneInfo& rune);
    void CountUpgrade();

    OrderedMap<int64_t, OrderedMap<int, double>> runeFinalPowerCacheMap;

    /// The stats without runes when the first power was worked out. Later estimates keep using them.
    std::optional<StatMap> runeBaseStat;
};

}  // namespace ember
