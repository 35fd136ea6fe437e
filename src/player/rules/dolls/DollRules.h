#pragma once

#include <optional>
#include <vector>

#include "player/records/DollRecords.h"
#include "player/rules/Rules.h"
#include "tables/values/StatData.h"
#include "tables/values/SummonData.h"

namespace ember {

/// The dolls, and the one that is summoned as a companion. They form one chain of grades and steps, in which
/// five copies of a doll make one of the next, or a level of the last. The caller pays every price
/// afterwards.
class DollRules : public Rules {
public:
    using Rules::Rules;

    // The chain
    static int64_t GetDollId(int grade, int step);
    static bool IsFirstDoll(int64_t dollId);
    static bool IsLastDoll(int64_t dollId);

    /// 0 when no doll follows.
    static int64_t GetNextDollId(int64_t dollId);

    // Owning. A doll stays owned when its last copy is used.
    bool HasDoll(int64_t dollId) const;
    UserDollInfo* GetDollInfo(int64_t dollId) const;
    int GetDollLevel(int64_t dollId) const;
    bool HasAboveLegendDollOrSkill() const;

    void AddDoll(int64_t dollId, int count);
    bool CheckDollCountEnough(int64_t dollId, int count) const;
    bool UseDollCount(int64_t dollId, int count);

    /// Grants one doll, drawn by the chances of the summon level.
    std::optional<SummonData> GachaDoll();

    /// Grants one doll of a box that the player holds. The caller then spends the box.
    std::optional<SummonData> UseGachaDollBox(int64_t boxItemId);

    // Composing and upgrading, which cost gold
    bool CanComposeDoll(int64_t dollId) const;
    bool ComposeDoll(int64_t dollId);

    /// Gives how many were made.
    int ComposeDollAll(int64_t dollId);
    static int GetDollComposeCost(int64_t dollId);

    /// What `ComposeDollChain` charges with gold enough: the copies that composing adds further up are
    /// composed in the same pass, so they are priced too.
    Decimal GetComposeDollAllCost() const;
    /// Composes up the chain, the copies made on the way included, while the gold lasts: no composition
    /// starts that would cost more than is left of it. Appends each doll that received copies, and gives the
    /// gold that the compositions cost, which the caller pays.
    Decimal ComposeDollChain(Decimal gold, std::vector<int64_t>& results);

    bool UpgradeDoll(int64_t dollId);
    static int64_t GetDollUpgradeCost(int64_t dollId, int level);

    // The companion
    bool EquipDoll(int64_t dollId);
    void UnEquipDoll();
    bool IsEquippedDoll(int64_t dollId) const;
    int64_t GetSummonedDollId() const;

    /// Announces the summoned doll and each boss doll, so that they appear in battle.
    void InitPlayerDoll();

    // Stats
    static std::vector<StatData> GetEquipDollStat(int64_t dollId, int level);
    void UpdateDollStat();
    double GetDollTotalStat(StatType type) const;

private:
    // Where a snapshot differs.
    bool CountsForNewUserEvent() const { return !services.IsSnapshot(); }
    bool CollectsUpgrades() const { return !services.IsSnapshot(); }
    bool MarksUnequipping() const { return !services.IsSnapshot(); }

    void ObtainDoll(int64_t dollId, int count);

    /// How many compositions the copies held allow.
    int ComposableCount(int64_t dollId) const;
    /// Composes `times` at once, as many single compositions would.
    void ComposeDolls(int64_t dollId, int times);
};

}  // namespace ember
