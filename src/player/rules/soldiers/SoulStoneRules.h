#pragma once

#include <span>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "player/rules/Rules.h"
#include "tables/values/StatData.h"

namespace ember {

NAMED_ENUM(CanGachaSoulStoneErrorType,
    NONE = 0,
    IS_ZERO_COUNT = 1,
    DONT_HAVE_SOLDIER = 2,
    NOT_ENOUGH_COST = 3,
    UNKOWN_ERROR = 4,
    TABLE_ERROR = 5,
);

NAMED_ENUM(CanComposeSoulStoneErrorType,
    NONE = 0,
    IS_LAST_SOULSTONE = 1,
    DONT_HAVE_SOLDIER = 2,
    NOT_ENOUGH_MATERIAL = 3,
    UNKOWN_ERROR = 4,
    TABLE_ERROR = 5,
);

NAMED_ENUM(CanAddSoldierTraitErrorType,
    NONE = 0,
    DONT_HAVE_SOLDIER = 1,
    NOT_ENOUGH_COST = 2,
    DONT_HAVE_SOULSTONE = 3,
    IS_MAX_TRAIT_LEVEL = 4,
    UNKNOWN_ERROR = 5,
    TABLE_ERROR = 6,
);

/// The soul stones of each soldier, and the board of traits that they open.
///
/// Stones are summoned for a currency, by their weights among the soldier's own, and multiples of five
/// spares compose into the stone of the next order. The first copy of a stone makes it held. Each trait roll
/// raises the next of the sixteen cells of a 4 x 4 board, pass after pass up to grade 6; the rows, the
/// columns and one diagonal are lines whose grade is the lowest of their cells. Each pass asks that the
/// soldier hold the next of its last six stones, without spending it. Summons and rolls pay for themselves.
class SoulStoneRules : public Rules {
public:
    using GradeMap = OrderedMap<int, int>;

    using Rules::Rules;

    // Stones
    /// False when the stone is not in the table or its soldier is not owned.
    bool AddSoulStone(int64_t soulStoneId, int addCount);

    static Decimal GetGachaSoulStoneCostValueOnce(int64_t soldierId);
    static Decimal GetGachaSoulStoneCostValue(int64_t soldierId, int count, int64_t& costId, Decimal& cost);
    bool CanGachaSoulStone(int64_t soldierId, int count, CanGachaSoulStoneErrorType& error) const;

    /// The result holds, by stone, how many were drawn.
    bool GachaSoulStone(int64_t soldierId, int count, OrderedMap<int64_t, int>& result,
                        CanGachaSoulStoneErrorType& error, int64_t& costId);
    void ShowGachaSoulstoneErrorNotice(CanGachaSoulStoneErrorType error) const;

    /// Whether a summon of fifty is worth showing: the soldier lacks a stone, and the player can pay.
    bool NeedGachaSoulstone(int64_t soldierId) const;

    bool CanComposeSoulStone(int64_t soldierId, int64_t soulStoneId, int materialCount,
                             CanComposeSoulStoneErrorType& error) const;

    /// Five spares of the stone make one of the next order.
    bool ComposeSoulStone(int64_t soldierId, int64_t soulStoneId, int materialCount, int64_t& resultId,
                          int& resultCount, CanComposeSoulStoneErrorType& error);
    void ShowComposeSoulstoneErrorNotice(CanComposeSoulStoneErrorType error) const;

    // Traits
    int GetSoldierTraitLevel(int64_t soldierId) const;
    bool IsMaxSoldierTraitLevel(int64_t soldierId) const;
    Decimal GetSoldierTraitCostValue(int64_t soldierId) const;

    /// The stone that the next roll asks for. False when the soldier has no stones in the table.
    bool GetNeedSoulstoneForSoldierTrait(int64_t soldierId, int64_t& soulStoneId) const;
    bool CanAddSoldierTrait(int64_t soldierId, CanAddSoldierTraitErrorType& error) const;
    bool AddSoldierTrait(int64_t soldierId, CanAddSoldierTraitErrorType& error);
    void ShowAddSoldierTraitErrorNotice(int64_t soldierId, CanAddSoldierTraitErrorType error) const;

    /// By cell 1 to 16 and then line 17 to 25, the grade. `showDefault` shows the cells not yet rolled at 1.
    GradeMap GetSoldierTraitGradeMap(int64_t soldierId, bool showDefault);

    /// The lowest of the grades, 0 for none.
    static int GetSoldierTraitBingoGrade(std::span<const int> grades);

    /// By line, its four cells.
    const OrderedMap<int, std::vector<int>>& GetSoldierTraitBingoMap() const;

    OrderedMap<StatType, double> GetSoldierTraitStatMap(int64_t soldierId);
    static StatData GetSoldierTraitStatData(int64_t traitId, int grade);
    void UpdateSoldierTraitStat();
    double GetSoldierTraitStatValue(StatType type) const;

private:
    /// The stones drawn, once their price is paid.
    void GrantDrawn(const OrderedMap<int64_t, int>& drawn);

    const std::vector<int>& ChancesOf(int64_t soldierId);
    void FillBingoMap();

    OrderedMap<int64_t, std::vector<int>> cachedGachaSoulstoneChanceMap;
    OrderedMap<int, std::vector<int>> cachedSoldierTraitBingoMap;
};

}  // namespace ember
