#pragma once

#include <vector>

#include "engine/base/Enum.h"
#include "player/rules/Rules.h"
#include "tables/values/StatData.h"
#include "tables/values/SummonData.h"

namespace ember {

class StatMap;
struct MonsterRelationshipInfoData;
struct UserMonsterRelationshipData;

/// A bond that a summon may give, with the chance of it, in percent.
struct BondChance {
    const MonsterRelationshipInfoData* bond;
    double percent;
};

NAMED_ENUM(CanGachaMonsterRelationshipErrorType,
    NONE = 0,
    TABLE_ERROR = 1,
    UNKNOWN_ERROR = 2,
);

NAMED_ENUM(CanUpgradeMonsterRelationErrorType,
    NONE = 0,
    DONT_HAVE_MONSTER = 1,
    IS_MAX_GRADE = 2,
    NOT_ENOUGH_COST = 3,
    NOT_ENOUGH_MATERIAL_COUNT = 4,
    TABLE_ERROR = 5,
    UNKOWN_ERROR = 6,
);

NAMED_ENUM(CanComposeMonsterRelationErrorType,
    NONE = 0,
    DONT_HAVE_MONSTER = 1,
    NOT_ENOUGH_MATERIAL_COUNT = 2,
    IS_NOT_MAX_GRADE = 3,
    IS_LAST_MONSTER = 4,
    TABLE_ERROR = 5,
    UNKNOWN_ERROR = 6,
);

/// The bonds with monsters, in tiers of four. They are drawn by a summon whose level rises with every draw;
/// spare copies and gold raise a bond's grade to 6, each grade adding a stat; at grade 6 five spares compose
/// into the next bond of the chain. A tier whose bonds are all owned adds a buff that grows with its lowest
/// grade. The caller checks and pays the summon's price; an upgrade pays for itself.
class MonsterRelationshipRules : public Rules {
public:
    using Rules::Rules;

    void OnRecordsReplaced() override;

    // Owning
    /// A bond that is already owned gains a spare copy.
    void AddMonsterRelationshipValue(int64_t id);
    bool HasMonsterRelationshipData(int64_t id) const;
    UserMonsterRelationshipData* GetMonsterRelationshipData(int64_t id) const;
    int GetMonsterRelationshipCount(int64_t id) const;
    int GetMonsterRelationshipGrade(int64_t id) const;
    static int64_t GetMonsterRelationshipId(int tier, int order);

    // Stats
    static StatData GetMonsterRelationshipStatData(int64_t id, int grade);

    /// The stats of grades 1 to the bond's own, empty ones included.
    std::vector<StatData> GetMonsterRelationshipStatList(int64_t id) const;

    /// False for a tier without bonds. Without `needDefault`, a tier with a bond not owned gives no buff.
    bool GetMonsterRelationshipBuffStat(int tier, bool needDefault, StatData& stat) const;
    void UpdateMonsterRelationshipStat();
    double GetMonsterRelationshipStatValue(StatType type) const;
    const StatMap& GetMonsterRelationshipStatMap() const;

    // The summon
    bool GachaMonsterRelationship(SummonData& result, CanGachaMonsterRelationshipErrorType& error);
    int GetMonsterRelationshipGachaLevel() const;
    int GetMonsterRelationshipGachaExp() const;
    int GetMaxMonsterRelationshipGachaExp() const;
    static int GetMaxMonsterRelationshipGachaLevel();
    /// Each bond that a summon of that level may give, with the chance of it, in percent.
    static std::vector<BondChance> GetSummonChances(int gachaLevel);
    void AddMonsterRelationshipGachaExp();

    // Upgrades, for leaving the grade given
    bool IsMaxMonsterRelationshipGrade(int64_t id) const;
    static int GetNeedMaterialCountForMonsterRelationshipUpgrade(int grade);
    Decimal GetMonsterRelationshipUpgradeCost(int64_t id) const;
    bool CanUpgradeMonsterRelationship(int64_t id, CanUpgradeMonsterRelationErrorType& error) const;
    bool UpgradeMonsterRelationship(int64_t id, CanUpgradeMonsterRelationErrorType& error);
    void ShowUpgradeMonsterRelationshipErrorNotice(CanUpgradeMonsterRelationErrorType error) const;

    // Composing
    static int GetNeedMaterialCountForMonsterRelationshipCompose();

    /// False when the table has no such bond; `isLast` for the last of the chain.
    bool IsLastMonsterRelationshipId(int64_t id, bool& isLast) const;
    bool GetNextMonsterRelationshipId(int64_t id, int64_t& nextId) const;
    bool CanComposeMonsterRelationship(int64_t id, CanComposeMonsterRelationErrorType& error) const;
    bool ComposeMonsterRelationship(int64_t id, int64_t& nextId, CanComposeMonsterRelationErrorType& error);
    void ShowComposeMonsterRelationshipErrorNotice(CanComposeMonsterRelationErrorType error) const;
    /// Composes the spares of every bond in table order: copies that the walk makes are composed when it
    /// reaches them. The bonds made, each once, in the order they were first made.
    std::vector<int64_t> ComposeAllMonsterRelationships();

private:
    void AddCopies(int64_t id, int copies);
    /// Composes up to `mostComposes` times in one step.
    bool Compose(int64_t id, int mostComposes, int64_t& nextId, CanComposeMonsterRelationErrorType& error);

    /// The highest tier of the table, found when first needed.
    mutable int maxMonsterRelationshipTier = 0;
};

}  // namespace ember
