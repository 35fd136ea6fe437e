/*
 * Raises, prices and resets the traits, and turns their levels into stats. TraitLevelMap is the
 * stored state, and its levels are read through HeldLevel, so that a value out of range adds no
 * stats or refund. A change writes the map first, then rebuilds the trait stats from it, then
 * saves. LevelUpTrait takes no apples, while ResetTraitLevel adds the refund itself and leaves the
 * gem price to the caller.
 */
#include "player/rules/traits/TraitRules.h"

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Refusals.h"
#include "player/rules/items/ItemRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"

namespace ember {
namespace {

constexpr int FIRST_GROUP = 1;
constexpr int ROOT_NO = 1;
constexpr int BRANCH_COUNT = 3;
// Numbers in a group run from 1 for the root, through 2 to 4 for the branches, to 5 for the first
// leaf.
constexpr int FIRST_LEAF_NO = ROOT_NO + BRANCH_COUNT + 1;

constexpr int RESET_PRICE_PER_LEVEL = 20;

const TraitInfoData* RowOf(int64_t traitId) {
    return TableManager::TraitInfoTable().GetValue(traitId);
}

/// A save can hold any level; only those that the table lets a player buy count or are refunded.
int HeldLevel(int64_t traitId, int level) {
    const TraitInfoData* row = RowOf(traitId);
    // An unknown trait holds 0. The inner max keeps the upper bound from falling below the lower
    // one, which std::clamp does not allow.
    return row ? std::clamp(level, 0, std::max(row->MaxLevel, 0)) : 0;
}

std::span<const TraitInfoData* const> TraitsOfGroup(int groupId) {
    if (const auto* traits = TableManager::CachedTraitInfoTable().GetValue(groupId)) {
        return *traits;
    }
    return {};
}

}  // namespace

TraitRules& PlayerState::Traits() {
    return Rule<TraitRules>();
}

int TraitRules::GetTraitLevel(int64_t traitId) const {
    return HeldLevel(traitId, records.userTraitData.TraitLevelMap.ValueOr(traitId));
}

int TraitRules::GetTotalTraitLevel() const {
    int total = 0;
    for (const auto& [id, level] : records.userTraitData.TraitLevelMap) {
        total += HeldLevel(id, level);
    }
    return total;
}

bool TraitRules::IsMaxTraitLevel(int64_t traitId) const {
    const TraitInfoData* row = RowOf(traitId);
    return row && GetTraitLevel(traitId) >= row->MaxLevel;
}

bool TraitRules::IsMaxPrevTraitLevel(int64_t traitId) const {
    const TraitInfoData* row = RowOf(traitId);
    if (!row) {
        return false;
    }
    if (row->TraitNo == ROOT_NO) {
        return row->GroupId <= FIRST_GROUP || HasFullLeaf(row->GroupId - 1);
    }
    // A branch looks to the root, and a leaf to the branch three numbers before it: leaf 6 needs
    // branch 3.
    return IsFull(row->GroupId, row->TraitNo < FIRST_LEAF_NO ? ROOT_NO : row->TraitNo - BRANCH_COUNT);
}

bool TraitRules::CanLevelUpTrait(int64_t traitId, LevelUpTraitErrorType& error) const {
    using enum LevelUpTraitErrorType;

    const TraitInfoData* row = RowOf(traitId);
    if (!row) {
        return Refuse(error, UNKNOWN);
    }
    // The order of the tests decides which error is reported: a trait at its maximum gives
    // NOT_ENOUGH_COST when the player also lacks the apples.
    if (!state.Items().CheckItemEnough(GameVariables::AppleOfLifeId, row->CostValue)) {
        return Refuse(error, NOT_ENOUGH_COST);
    }
    if (IsMaxTraitLevel(traitId)) {
        return Refuse(error, MAX_TRAIT_LEVEL);
    }
    if (!IsMaxPrevTraitLevel(traitId)) {
        return Refuse(error, IS_NOT_MAX_PREV_TRAIT_LEVEL);
    }
    return Allow(error);
}

bool TraitRules::LevelUpTrait(int64_t traitId, LevelUpTraitErrorType& error) {
    if (!CanLevelUpTrait(traitId, error)) {
        return false;
    }

    // Counts up from the held level, not the stored one, so a saved -3 becomes 1.
    records.userTraitData.TraitLevelMap[traitId] = GetTraitLevel(traitId) + 1;
    UpdateTraitStat();
    services.Save(LocalSaveDataType::TRAIT);
    return true;
}

Decimal TraitRules::GetResetTraitCost() const {
    return Decimal(GetTotalTraitLevel()) * RESET_PRICE_PER_LEVEL;
}

// A trait's CostValue is the same at every level, so two levels at 5 and three at 8 return 34
// apples.
Decimal TraitRules::GetUsedTotalAppleCount() const {
    Decimal apples;
    for (const auto& [id, level] : records.userTraitData.TraitLevelMap) {
        if (const TraitInfoData* row = RowOf(id)) {
            apples += Decimal(HeldLevel(id, level)) * row->CostValue;
        }
    }
    return apples;
}

bool TraitRules::CanResetTraitLevel(CommonErrorType& error) const {
    if (records.userTraitData.TraitLevelMap.empty()) {
        return Refuse(error, CommonErrorType::UNKNOWN);
    }
    if (!state.Items().CheckItemEnough(GameVariables::BlueGemItemId, GetResetTraitCost())) {
        return Refuse(error, CommonErrorType::NOT_ENOUGH_COST);
    }
    return Allow(error);
}

bool TraitRules::ResetTraitLevel(Decimal& usedAppleCount, CommonErrorType& error) {
    // The refund is worked out before the levels are cleared, as it is computed from them. A 0
    // covers both a refused reset and one with nothing to give back.
    usedAppleCount = CanResetTraitLevel(error) ? GetUsedTotalAppleCount() : Decimal();
    if (usedAppleCount == 0) {
        return false;
    }

    // The entries stay, since an empty record would count as one that was never saved.
    for (auto& [id, level] : records.userTraitData.TraitLevelMap) {
        level = 0;
    }
    state.Items().AddItemCount(GameVariables::AppleOfLifeId, usedAppleCount, LogSourceType::trait);

    UpdateTraitStat();
    services.Save(LocalSaveDataType::TRAIT);
    return true;
}

StatData TraitRules::GetTraitStatValue(int64_t traitId, int traitLevel) {
    const TraitInfoData* row = RowOf(traitId);
    if (!row) {
        return {};
    }
    // Level 1 gives the base, and each later level adds AddStatValue once: a base of 10 with 2
    // more per level gives 16 at level 4. Level 0 would give 10 as well, so UpdateTraitStat has to
    // leave out traits that are not held.
    return {row->StatType, row->BaseStatValue + std::max(row->AddStatValue * (traitLevel - 1.0), 0.0)};
}

double TraitRules::GetTraitStatValue(StatType type) const {
    return state.StatsOf(StatSource::TRAIT)[type];
}

void TraitRules::UpdateTraitStat() {
    StatMap& stats = state.StatsOf(StatSource::TRAIT);
    // Starts from nothing, so that calling it again does not add the same traits twice.
    stats.Clear();
    for (const auto& [id, level] : records.userTraitData.TraitLevelMap) {
        const int held = HeldLevel(id, level);
        if (const StatData stat = GetTraitStatValue(id, held); held != 0 && stat.Value > 0) {
            stats.Add(stat);
        }
    }
}

bool TraitRules::HasFullLeaf(int groupId) const {
    return std::ranges::any_of(TraitsOfGroup(groupId), [this](const TraitInfoData* trait) {
        return trait->TraitNo >= FIRST_LEAF_NO && IsMaxTraitLevel(trait->Id);
    });
}

// A trait missing from the group counts as not full, so whatever depends on it stays closed.
bool TraitRules::IsFull(int groupId, int traitNo) const {
    const auto traits = TraitsOfGroup(groupId);
    const auto found = std::ranges::find(traits, traitNo, &TraitInfoData::TraitNo);
    return found != traits.end() && IsMaxTraitLevel((*found)->Id);
}

}  // namespace ember
