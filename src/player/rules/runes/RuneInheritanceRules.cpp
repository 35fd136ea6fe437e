/*
 * Moves the stat options of one rune into another as a set, and takes sets out again for a partial
 * refund. The number of sets is the rune's inherit level, from which the price, the cap and the
 * refund follow. The Can methods answer with a bool and a reason, which the Show methods turn into
 * a notice; the methods that change a rune run those checks themselves first. After a change, the
 * cached power is dropped and the records are saved. Limit breaks are only judged and logged here:
 * the rune's break level is read but not raised.
 */
#include "player/rules/runes/RuneInheritanceRules.h"

#include "core/log/DebugWrapper.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Refusals.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/runes/RuneEquipmentRules.h"
#include "player/rules/runes/RuneRules.h"
#include "tables/GameVariables.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/RuneRows.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/NameTexts.h"

namespace ember {
namespace {

constexpr TextId NOT_SELECTED_TEXT{9648};
constexpr TextId TARGET_NOT_OWNED_TEXT{9997};
constexpr TextId MATERIAL_NOT_OWNED_TEXT{9739};
constexpr TextId REMOVAL_NOT_OWNED_TEXT{9700};
constexpr TextId TARGET_GRADE_TEXT{9690};
constexpr TextId MATERIAL_GRADE_TEXT{9746};
constexpr TextId TARGET_NOT_MAX_TEXT{9483};
constexpr TextId MATERIAL_NOT_MAX_TEXT{9768};
constexpr TextId MATERIAL_SELF_TEXT{10148};
constexpr TextId MAX_INHERIT_TEXT{9714};
constexpr TextId MATERIAL_LOCKED_TEXT{9619};
constexpr TextId MATERIAL_EQUIPPED_TEXT{10667};
constexpr TextId NO_INHERITANCE_TEXT{9452};
constexpr TextId NO_SUCH_SET_TEXT{9811};

constexpr int64_t GOLD_PER_INHERIT_LEVEL = 100'000'000;
constexpr double REFUND_SHARE = 0.3;
constexpr int DAYS_OF_LIMIT_BREAK_LOG = 8;
constexpr const char* DAY_KEY_PATTERN = "yyyy-MM-dd";

// Each entry of the list is one set, so its size is the level and no separate counter has to be
// kept in step.
int InheritLevelOf(const UserRuneInfo& rune) {
    return static_cast<int>(rune.InheritStatIdList.size());
}

bool IsFullyUpgraded(const UserRuneInfo& rune) {
    return rune.Upgrade >= GameVariables::MaxRuneUpgradeLevel;
}

/// The materials of the set after `inheritLevel`, once past the fifteenth.
const vantel::AccessoryInheritUpgradeData* MaterialsAfter(int inheritLevel) {
    // Row 0 prices the sixteenth set: with fifteen sets the index is 15 - 15 = 0, with sixteen it
    // is 1. Clamping keeps a level past the table on its last row. An empty table has no row to
    // clamp to, hence the null.
    const auto& rows = SharedData().accessoryInheritUpgradeData;
    return rows.empty() ? nullptr : &rows.Clamped(inheritLevel - GameVariables::MaxRuneInheritLevel);
}

/// What the set at `level` cost of the inheritance's own item: its level in gold up to the fifteenth, then
/// that item among the materials that the server lists.
Decimal PaidForSet(int level) {
    // Takes level - 1 because a set is priced by the level before it goes in: the sixteenth was
    // paid for at level 15, from row 0. Without rows the gold formula applies, as it does in
    // CanPayInheritance.
    const auto* materials = level > GameVariables::MaxRuneInheritLevel ? MaterialsAfter(level - 1) : nullptr;
    if (!materials) {
        return RuneInheritanceRules::GetRuneInheritCostByLevel(level);
    }

    Decimal paid;
    // Keys and amounts are matched by position, so the shorter list ends the loop and neither is
    // read past its end. If the item is not listed, the sum stays 0.
    const size_t count =
        std::min(materials->materialCurrencyKeys.size(), materials->materialCurrencyAmounts.size());
    for (size_t index = 0; index < count; ++index) {
        if (materials->materialCurrencyKeys[index] == GameVariables::InheritCostItemId) {
            paid += Decimal(materials->materialCurrencyAmounts[index]);
        }
    }
    return paid;
}

}  // namespace

RuneInheritanceRules& PlayerState::RuneInheritance() {
    return Rule<RuneInheritanceRules>();
}

int RuneInheritanceRules::GetInheritLevel(int64_t dbKey) const {
    const UserRuneInfo* rune = state.Runes().GetUserRuneInfo(dbKey);
    return rune ? InheritLevelOf(*rune) : 0;
}

// Prices the next set, not the last one: a rune with two sets is asked for 3 * 100,000,000 =
// 300,000,000. A rune that is not owned counts as level 0 and gets the price of a first set.
Decimal RuneInheritanceRules::GetRuneInheritCost(int64_t dbKey) const {
    return GetRuneInheritCostByLevel(GetInheritLevel(dbKey) + 1);
}

Decimal RuneInheritanceRules::GetRuneInheritCostByLevel(int level) {
    return Decimal(level) * GOLD_PER_INHERIT_LEVEL;
}

// BreakLevel counts the breaks done, so row BreakLevel - 1 is the latest: after two breaks, row 1
// gives the cap. A rune with more than fifteen sets counts as broken even at break level 0, where
// the index of -1 is clamped to the first row. Unbroken runes, snapshots and an empty table keep
// the basic cap.
int RuneInheritanceRules::GetMaxInheritLevel(const UserRuneInfo& rune) const {
    const auto& breaks = SharedData().accessoryLimitBreakData;
    const bool isBroken = InheritLevelOf(rune) > GameVariables::MaxRuneInheritLevel || rune.BreakLevel != 0;
    if (!InheritsPastLimit() || !isBroken || breaks.empty()) {
        return GameVariables::MaxRuneInheritLevel;
    }
    return breaks.Clamped(rune.BreakLevel - 1).maxInherit;
}

// The order of the checks decides which reason the player sees: a rune at its cap is told so
// before its grade, upgrade or cost is looked at.
bool RuneInheritanceRules::CanInheritRuneOption(int64_t dbKey, CanInheritRuneOptionErrorType& error) const {
    using enum CanInheritRuneOptionErrorType;

    if (!state.Runes().HasRune(dbKey)) {
        return Refuse(error, DONT_HAVE_RUNE);
    }
    const UserRuneInfo& rune = *state.Runes().GetUserRuneInfo(dbKey);
    const RuneInfoData* row = RuneRules::RowOf(rune.RuneId);
    if (!row) {
        return Refuse(error, TABLE_ERROR);
    }
    if (InheritLevelOf(rune) >= GetMaxInheritLevel(rune)) {
        return Refuse(error, IS_MAX_INHERIT_LEVEL);
    }
    if (row->Grade < GameVariables::MinRuneInheritGrade) {
        return Refuse(error, IS_NOT_VALID_GRADE);
    }
    if (!IsFullyUpgraded(rune)) {
        return Refuse(error, IS_NOT_MAX_UPGRADE_VALUE);
    }
    return CanPayInheritance(rune, error);
}

bool RuneInheritanceRules::CanPayInheritance(const UserRuneInfo& rune,
                                             CanInheritRuneOptionErrorType& error) const {
    using enum CanInheritRuneOptionErrorType;

    const int level = InheritLevelOf(rune);
    const auto* materials = MaterialsAfter(level);
    // The level is the number of sets before the new one. A rune with 14 sets still pays gold for
    // its fifteenth, 1,500,000,000, while one with 15 moves on to the listed materials.
    if (level < GameVariables::MaxRuneInheritLevel || !materials) {
        const bool canPay =
            state.Items().CheckItemEnough(GameVariables::InheritCostItemId, GetRuneInheritCost(rune.DBKey));
        return canPay ? Allow(error) : Refuse(error, NOT_ENOUGH_COST);
    }

    const size_t count =
        std::min(materials->materialCurrencyKeys.size(), materials->materialCurrencyAmounts.size());
    for (size_t index = 0; index < count; ++index) {
        const int64_t itemId = materials->materialCurrencyKeys[index];
        // The first item that is short, in the order of the list, gives the reason for the
        // refusal.
        if (state.Items().CheckItemEnough(itemId, Decimal(materials->materialCurrencyAmounts[index]))) {
            continue;
        }
        if (itemId == GameVariables::GoldItemId) {
            return Refuse(error, NOT_ENOUGH_COST);
        }
        // For an item other than these two the refusal carries NONE, so callers have to go by the
        // returned bool and not by the error alone.
        return itemId == GameVariables::ShardoftheAbyssItemId ? Refuse(error, NOT_ENOUGH_COST2)
                                                              : Refuse(error, NONE);
    }
    return Allow(error);
}

// The target rune is not known here, so the test for a rune used as its own material is left to
// InheritRuneOption.
bool RuneInheritanceRules::CanUseInheritRuneMaterial(int64_t dbKey,
                                                     CanUseInheritRuneMaterialErrorType& error) const {
    using enum CanUseInheritRuneMaterialErrorType;

    // Key 0 stands for an empty selection and gets its own reason, apart from a key whose rune is
    // not owned.
    if (dbKey == 0) {
        return Refuse(error, NOT_SELECTED);
    }
    const UserRuneInfo* rune = state.Runes().GetUserRuneInfo(dbKey);
    if (!rune) {
        return Refuse(error, DONT_HAVE_RUNE);
    }
    const RuneInfoData* row = RuneRules::RowOf(rune->RuneId);
    if (!row) {
        return Refuse(error, NONE);
    }
    if (row->Grade < GameVariables::MinRuneInheritGrade) {
        return Refuse(error, IS_NOT_VALID_GRADE);
    }
    if (!IsFullyUpgraded(*rune)) {
        return Refuse(error, IS_NOT_MAX_UPGRADE_VALUE);
    }
    if (rune->IsLocked) {
        return Refuse(error, IS_LOCKED);
    }
    if (state.RuneEquipment().IsEquippedRune(dbKey)) {
        return Refuse(error, IS_EQUIPPED);
    }
    return Allow(error);
}

bool RuneInheritanceRules::InheritRuneOption(int64_t runeDBKey, int64_t materialRuneDBKey,
                                             CanInheritRuneOptionErrorType& errorType1,
                                             CanUseInheritRuneMaterialErrorType& errorType2) {
    // Both are reset first because the material is not checked once the target is refused, and
    // errorType2 would then keep the caller's old value.
    errorType1 = CanInheritRuneOptionErrorType::NONE;
    errorType2 = CanUseInheritRuneMaterialErrorType::NONE;
    if (!CanInheritRuneOption(runeDBKey, errorType1) ||
        !CanUseInheritRuneMaterial(materialRuneDBKey, errorType2)) {
        return false;
    }
    // Comes after both checks, so a worn or locked rune chosen as its own material is refused for
    // being worn or locked instead.
    if (runeDBKey == materialRuneDBKey) {
        return Refuse(errorType1, CanInheritRuneOptionErrorType::IS_MATERIAL_SELF);
    }

    // The set has to be built before RemoveRune takes the material and its data away. It is read
    // from StatLevelMap alone: sets that the material had itself inherited are not passed on.
    std::vector<int64_t> inherited;
    for (const auto& [type, level] : state.Runes().GetUserRuneInfo(materialRuneDBKey)->StatLevelMap) {
        inherited.push_back(RuneRules::GetRuneStatIdByStatType(type, level));
    }
    state.Runes().GetUserRuneInfo(runeDBKey)->InheritStatIdList.push_back(std::move(inherited));

    // Pointers to runes hold only until one is removed, so the target is looked up by its key and
    // no pointer is kept across this call.
    state.RuneEquipment().RemoveRune(materialRuneDBKey);
    state.Runes().UpdateRuneStat();
    // The set changes the rune's stats at the same upgrade, where its estimated power is kept.
    state.Runes().RemoverunePowerCache(runeDBKey);
    services.Save(LocalSaveDataType::RUNE);
    return true;
}

// Meant for use after a refusal: NONE is not silent but falls to the default, since
// CanPayInheritance can refuse with it.
void RuneInheritanceRules::ShowCanInheritRuneOptionErrorTypeNotice(
    CanInheritRuneOptionErrorType error) const {
    using enum CanInheritRuneOptionErrorType;

    switch (error) {
        case DONT_HAVE_RUNE:
            return services.ShowNotice(TARGET_NOT_OWNED_TEXT);
        case IS_NOT_VALID_GRADE:
            return services.ShowNotice(TARGET_GRADE_TEXT,
                                       CommonUI::GetGradeString(GameVariables::MinRuneInheritGrade));
        case IS_NOT_MAX_UPGRADE_VALUE:
            return services.ShowNotice(TARGET_NOT_MAX_TEXT);
        case IS_MATERIAL_SELF:
            return services.ShowNotice(MATERIAL_SELF_TEXT);
        case IS_MAX_INHERIT_LEVEL:
            return services.ShowNotice(MAX_INHERIT_TEXT);
        case NOT_ENOUGH_COST:
            return services.ShowLackOfResourceNotice(GameVariables::GoldItemId);
        case NOT_ENOUGH_COST2:
            // In a snapshot the cap stays at the basic level, so CanInheritRuneOption refuses
            // before materials are compared and this reason is not expected.
            if (InheritsPastLimit()) {
                return services.ShowLackOfResourceNotice(GameVariables::ShardoftheAbyssItemId);
            }
            return services.ShowNotice(UNEXPECTED_ERROR_TEXT);
        case TABLE_ERROR:
            return services.ShowNotice(TABLE_ERROR_TEXT);
        case UNKOWN_ERROR:
            return services.ShowNotice(UNKNOWN_ERROR_TEXT);
        default:
            return services.ShowNotice(UNEXPECTED_ERROR_TEXT);
    }
}

// NONE leads to a notice here too, because a material without a table row is refused with it.
void RuneInheritanceRules::ShowCanUseInheritRuneMaterialErrorTypeNotice(
    CanUseInheritRuneMaterialErrorType error) const {
    using enum CanUseInheritRuneMaterialErrorType;

    switch (error) {
        case NOT_SELECTED:
            return services.ShowNotice(NOT_SELECTED_TEXT);
        case DONT_HAVE_RUNE:
            return services.ShowNotice(MATERIAL_NOT_OWNED_TEXT);
        case IS_NOT_VALID_GRADE:
            return services.ShowNotice(MATERIAL_GRADE_TEXT,
                                       CommonUI::GetGradeString(GameVariables::MinRuneInheritGrade));
        case IS_NOT_MAX_UPGRADE_VALUE:
            return services.ShowNotice(MATERIAL_NOT_MAX_TEXT);
        case IS_LOCKED:
            return services.ShowNotice(MATERIAL_LOCKED_TEXT);
        case IS_EQUIPPED:
            return services.ShowNotice(MATERIAL_EQUIPPED_TEXT);
        case TABLE_ERROR:
            return services.ShowNotice(TABLE_ERROR_TEXT);
        case UNKOWN_ERROR:
            return services.ShowNotice(UNKNOWN_ERROR_TEXT);
        default:
            return services.ShowNotice(UNEXPECTED_ERROR_TEXT);
    }
}

// Valid indexes run from 0 to level - 1: with three sets, 0 to 2. A rune without sets gets its own
// reason before the index is looked at.
bool RuneInheritanceRules::CanRemoveInheritStat(int64_t dbKey, int index,
                                                CanRemoveInheritStatErrorType& error) const {
    using enum CanRemoveInheritStatErrorType;

    if (!state.Runes().HasRune(dbKey)) {
        return Refuse(error, DONT_HAVE_RUNE);
    }
    const int level = GetInheritLevel(dbKey);
    if (level == 0) {
        return Refuse(error, INHERIT_LEVEL_IS_ZERO);
    }
    if (index < 0 || index >= level) {
        return Refuse(error, DONT_HAVE_INHERIT_STAT_INDEX);
    }
    return Allow(error);
}

bool RuneInheritanceRules::RemoveInheritStat(int64_t dbKey, int index, Decimal& returnCostValue,
                                             CanRemoveInheritStatErrorType& error) {
    // Cleared before the check, so that a refused removal reports a refund of 0.
    returnCostValue = 0;
    if (!CanRemoveInheritStat(dbKey, index, error)) {
        return false;
    }

    // The refund depends on the number of sets, so it is worked out before the erase below lowers
    // that number.
    returnCostValue = GetRemoveInheritStatCost(dbKey);
    state.Items().AddItemCount(GameVariables::InheritCostItemId, returnCostValue, RefundSource());

    auto& sets = state.Runes().GetUserRuneInfo(dbKey)->InheritStatIdList;
    sets.erase(sets.begin() + index);
    // Unlike InheritRuneOption, this refreshes the stats only for a worn rune; the cached power is
    // dropped in either case.
    if (state.RuneEquipment().IsEquippedRune(dbKey)) {
        state.Runes().UpdateRuneStat();
    }
    state.Runes().RemoverunePowerCache(dbKey);
    services.Save(LocalSaveDataType::RUNE);
    return true;
}

// With three sets paid in gold, taking them out one by one refunds 30% of 300, 200 and 100
// million: 90 + 60 + 30 = 180 million, which is 30% of the 600 million paid. A rune without sets,
// or one not owned, gives 0.
Decimal RuneInheritanceRules::GetRemoveInheritStatCost(int64_t dbKey) const {
    // The top set is refunded, whichever is taken out: so all of them together refund a share of all paid.
    return PaidForSet(GetInheritLevel(dbKey)) * Decimal(REFUND_SHARE);
}

void RuneInheritanceRules::ShowRemoveInheritStatNotice(CanRemoveInheritStatErrorType error) const {
    using enum CanRemoveInheritStatErrorType;

    switch (error) {
        // Silent on NONE, unlike the two other notice methods, so this one may also be called
        // after a removal that succeeded.
        case NONE:
            return;
        case DONT_HAVE_RUNE:
            return services.ShowNotice(REMOVAL_NOT_OWNED_TEXT);
        case INHERIT_LEVEL_IS_ZERO:
            return services.ShowNotice(NO_INHERITANCE_TEXT);
        case DONT_HAVE_INHERIT_STAT_INDEX:
            return services.ShowNotice(NO_SUCH_SET_TEXT);
        case TABLE_ERROR:
            return services.ShowNotice(TABLE_ERROR_TEXT);
        case UNKNOWN_ERROR:
            return services.ShowNotice(UNKNOWN_ERROR_TEXT);
        default:
            DebugWrapper::LogErrorFormat("{0}은 알 수없는 타입", static_cast<int>(error));
            return services.ShowNotice(UNEXPECTED_ERROR_TEXT);
    }
}

// Needs at least fifteen sets and a break still left in the table. The test for a negative break
// level also guards the index used below.
bool RuneInheritanceRules::CanLimitBreak(int64_t dbKey) const {
    const UserRuneInfo* rune = state.Runes().GetUserRuneInfo(dbKey);
    const auto& breaks = SharedData().accessoryLimitBreakData;
    if (!rune || InheritLevelOf(*rune) < GameVariables::MaxRuneInheritLevel || rune->BreakLevel < 0 ||
        rune->BreakLevel >= std::ssize(breaks)) {
        return false;
    }

    // Row BreakLevel is the next break, one past the row that GetMaxInheritLevel reads for the
    // latest one.
    const int breakLevel = breaks[rune->BreakLevel].breakLevel;
    // The first row that carries this break level decides, so the order of the table matters. For
    // a rune with 15 sets that row must be for inherit level 16; with any other level there, the
    // answer is no.
    for (const auto& row : SharedData().accessoryInheritUpgradeData) {
        if (row.breakLevel == breakLevel) {
            return row.inheritLevel == InheritLevelOf(*rune) + 1;
        }
    }
    return false;
}

// Counts are nested by day, then rune, then break level; missing entries are made on the way, so
// the first try of a day needs no preparation. The day is taken from server time, not from the
// device's clock.
void RuneInheritanceRules::AddAccessoryLimitBreakLog(int64_t dbKey, int breakLevel) {
    auto& days = records.accessoryLimitBreakLogMap;
    const std::string day = services.ServerTimeKstNow().ToString(DAY_KEY_PATTERN);
    if (!days.Contains(day)) {
        // Makes room before adding: when a ninth day begins, the front key goes and eight days
        // remain. Days are added as they come, and the year-first pattern also sorts by date, so
        // the front is the oldest.
        if (days.Count() >= DAYS_OF_LIMIT_BREAK_LOG) {
            days.Remove(days.Keys().front());
        }
        days.Add(day, {});
    }

    auto& accessories = days.At(day);
    if (!accessories.Contains(dbKey)) {
        accessories.Add(dbKey, {.Dbkey = dbKey});
    }
    ++accessories.At(dbKey).TryCountMap[breakLevel];
    services.Save(LocalSaveDataType::ACCESSORY_LIMIT_BREAK_LOG);
}

}  // namespace ember
