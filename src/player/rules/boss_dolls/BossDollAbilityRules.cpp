/*
 * Holds the rules for a boss doll's ability slots, its chain of passives and its chosen look, all
 * stored in the doll's record in bossDollMap. The evolution level sets how many slots a page has
 * and which looks can be picked, while passives open one after another in table order. A Can
 * method checks without changing anything; the matching action calls it first and then writes the
 * record. Rerolls and passive level-ups leave a payment to the caller. The two Add methods at the
 * end turn stored rolls and levels into stats.
 */
#include "player/rules/boss_dolls/BossDollAbilityRules.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Refusals.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/items/ItemRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/GrowthRows.h"

namespace ember {
namespace {

constexpr TextId BOSS_DOLL_NOT_OWNED_TEXT{9960};
constexpr TextId PASSIVE_AT_MAX_LEVEL_TEXT{10019};
constexpr TextId PASSIVE_NOT_OPEN_TEXT{9440};
constexpr TextId PASSIVE_FAILED_TEXT{10459};

constexpr TextId LOOK_NOT_REACHED_TEXT{10334};
constexpr TextId LOOK_DATA_ERROR_TEXT{9829};
constexpr TextId LOOK_UNKNOWN_ERROR_TEXT{9818};
constexpr TextId LOOK_FAILED_TEXT{10047};

constexpr int SLOTS_PER_PAGE = GameVariables::MaxBossDollAbilityStatCount;
constexpr int REROLL_COST_PER_SLOT_AND_PAGE = 10;
constexpr int REROLL_COST_PER_LOCK = 5;

// A passive of order 1 takes 5 hearts per level and one of order 8 takes 12; from order 11 on it
// stays at 15.
constexpr int HEARTS_ABOVE_PASSIVE_ORDER = 4;
constexpr int MOST_HEARTS_PER_PASSIVE_LEVEL = 15;

/// These stats raise the rest of their page by a percentage, and come up only with that many slots locked.
const OrderedMap<StatType, int> LOCKS_FOR_MULTIPLIER = {
    {StatType::BOSS_DOLL_MULTIPLE_STAT1, GameVariables::BossDollBonusAbilityLockCount},
    {StatType::BOSS_DOLL_MULTIPLE_STAT2, GameVariables::BossDollBonusAbilityLockCount2},
};

// Lists each multiplier that needs more locks than the page has, for Reroll to keep out. A locked
// slot without a table row does not count as a lock here.
std::vector<StatType> MultipliersOutOfReach(const AbilitySlotList& slots) {
    const auto lockedStats = std::ranges::count_if(
        slots, [](const UserAbilityStatInfo& slot) { return slot.IsLock && AbilitySlots::RowOf(slot); });

    std::vector<StatType> types;
    for (const auto& [type, locksNeeded] : LOCKS_FOR_MULTIPLIER) {
        if (lockedStats < locksNeeded) {
            types.push_back(type);
        }
    }
    return types;
}

// Percentages are summed first, so multipliers of 10 and 20 give 1.3 and not 1.1 * 1.2 = 1.32. A
// page without multipliers gives 1.
double MultiplierOf(const AbilitySlotList& slots) {
    double percent = 0;
    for (const UserAbilityStatInfo& slot : slots) {
        const AbilityStatInfoData* row = AbilitySlots::RowOf(slot);
        if (row && LOCKS_FOR_MULTIPLIER.Contains(row->StatType)) {
            percent += row->StatValue;
        }
    }
    return 1 + percent / 100;
}

const BossDollPassiveInfoData* PassiveRow(int64_t passiveId) {
    return TableManager::BossDollPassiveInfoTable().GetValue(passiveId);
}

std::span<const BossDollPassiveInfoData* const> PassivesOf(BossDollType type) {
    const auto* rows = TableManager::CachedBossDollPassiveInfoTable().GetValue(type);
    if (!rows) {
        return {};
    }
    return *rows;
}

/// 0 when the doll has no such passive.
int64_t PassiveIdOfOrder(BossDollType type, int order) {
    const auto passives = PassivesOf(type);
    const auto found = std::ranges::find(passives, order, &BossDollPassiveInfoData::Order);
    return found != passives.end() ? (*found)->Id : 0;
}

int HeartsPerLevelOf(const BossDollPassiveInfoData& passive) {
    return std::min(passive.Order + HEARTS_ABOVE_PASSIVE_ORDER, MOST_HEARTS_PER_PASSIVE_LEVEL);
}

}  // namespace

BossDollAbilityRules& PlayerState::BossDollAbilities() {
    return Rule<BossDollAbilityRules>();
}

// Null both for a doll without a record and for a page not made yet. Looking never creates a page.
AbilitySlotList* BossDollAbilityRules::PageOf(BossDollType type, int page) const {
    UserBossDollData* doll = records.bossDollMap.Find(type);
    return doll ? doll->AbilityMap.Find(page) : nullptr;
}

// A page fills up before the next begins. With twelve slots to a page, evolution 15 gives page 0
// all 12 and page 1 the remainder, 15 % 12 = 3. At evolution 24 page 1 is full, where the
// remainder alone would give 0.
int BossDollAbilityRules::GetMaxBossDollAbilityCount(BossDollType type, int page) const {
    const int evolve = state.BossDolls().GetBossDollEvolveLevel(type);
    return evolve < SLOTS_PER_PAGE * (page + 1) ? evolve % SLOTS_PER_PAGE : SLOTS_PER_PAGE;
}

AbilitySlotList* BossDollAbilityRules::MakeEmptyBossDollAbilityStat(BossDollType type, int page) {
    UserBossDollData* doll = records.bossDollMap.Find(type);
    if (!doll) {
        return nullptr;
    }

    AbilitySlotList& slots =
        doll->AbilityMap.Set(page, AbilitySlotList(GetMaxBossDollAbilityCount(type, page)));
    state.BossDolls().CommitChange();
    return &slots;
}

// Only ever lengthens a page, so a saved page longer than the earned count is not cut. The resize
// may move the slots, so pointers from GetBossDollAbilityList must be fetched again.
void BossDollAbilityRules::OpenBossDollAbilityStatSlot(BossDollType type, int page) {
    AbilitySlotList* slots = PageOf(type, page);
    const int earned = GetMaxBossDollAbilityCount(type, page);
    if (slots && std::ssize(*slots) < earned) {
        slots->resize(earned);
        services.Save(LocalSaveDataType::BOSS_DOLL);
    }
}

std::vector<UserAbilityStatInfo*> BossDollAbilityRules::GetBossDollAbilityList(BossDollType type,
                                                                               int page) const {
    std::vector<UserAbilityStatInfo*> list;
    if (AbilitySlotList* slots = PageOf(type, page)) {
        for (UserAbilityStatInfo& slot : *slots) {
            list.push_back(&slot);
        }
    }
    return list;
}

void BossDollAbilityRules::ToggleLockBossABilityAbilityStat(UserAbilityStatInfo* slot) {
    if (slot) {
        AbilitySlots::ToggleLock(*slot, LocalSaveDataType::BOSS_DOLL, services);
    }
}

int BossDollAbilityRules::GetBossDollAbilityStatLockCount(BossDollType type, int page) const {
    const AbilitySlotList* slots = PageOf(type, page);
    return slots ? AbilitySlots::CountLocked(*slots) : 0;
}

// A page not yet made is not all locked, so CanResetBossDollAbilityStat lets its first roll
// through.
bool BossDollAbilityRules::IsBossDollAbilityStatLockAll(BossDollType type, int page) const {
    const AbilitySlotList* slots = PageOf(type, page);
    return slots && AbilitySlots::AreAllLocked(*slots);
}

bool BossDollAbilityRules::CheckUnlockBossDollAbilityLegendStat(BossDollType type, int page) const {
    const AbilitySlotList* slots = PageOf(type, page);
    return slots && AbilitySlots::HasUnlockedLegend(*slots);
}

// Adds a price for slots and one for locks. A full page 0 of twelve slots costs 10 * 1 * 12 = 120
// without locks, and page 1 costs 240. Three locks below the multiplier threshold add 5 * 3 = 15;
// nine at or above it add 5 * 9 * 4 = 180, as 9 / 2 is cut to 4.
int BossDollAbilityRules::GetResetBossDollAbilityCost(BossDollType type, int page) const {
    // Locks get dear once there are enough of them to roll for a multiplier. A saved page may be longer
    // than its slots; no more locks count than there are slots.
    const int slots = GetMaxBossDollAbilityCount(type, page);
    const int64_t locks = std::min(GetBossDollAbilityStatLockCount(type, page), slots);
    const int64_t lockFactor = locks < GameVariables::BossDollBonusAbilityLockCount ? 1 : locks / 2;

    const int64_t slotCost = int64_t{REROLL_COST_PER_SLOT_AND_PAGE} * (page + 1) * slots;
    const int64_t cost = slotCost + REROLL_COST_PER_LOCK * locks * lockFactor;
    return static_cast<int>(std::min<int64_t>(cost, std::numeric_limits<int>::max()));
}

bool BossDollAbilityRules::CanResetBossDollAbilityStat(BossDollType type, int page) const {
    const int cost = GetResetBossDollAbilityCost(type, page);
    return state.BossDolls().HasBossDoll(type) && !IsBossDollAbilityStatLockAll(type, page) &&
           state.Items().CheckItemEnough(GameVariables::ResetBossDollAbilityCostId, cost);
}

bool BossDollAbilityRules::ResetBossDollAbility(BossDollType type, int page) {
    if (!CanResetBossDollAbilityStat(type, page)) {
        return false;
    }

    // Must be read before the page is made, as PageOf finds it from then on. The new page can be
    // dereferenced because a doll that is not owned was refused above.
    const bool isNewPage = !PageOf(type, page);
    AbilitySlotList& slots = isNewPage ? *MakeEmptyBossDollAbilityStat(type, page) : *PageOf(type, page);
    // A new page has no locks, so multipliers that need locks are normally barred from it. In a
    // snapshot nothing is barred on that first roll; later rolls follow the normal rule.
    const bool allowsAll = isNewPage && RollsMultipliersOnNewPage();

    AbilitySlots::Reroll(slots, allowsAll ? std::vector<StatType>() : MultipliersOutOfReach(slots));
    state.BossDolls().CommitChange();
    return true;
}

// The table value is that of level 1: a value of 10 with an addition of 2 gives 16 at level 4.
// Level 0 gives 10 as well, since the addition is not let below zero, so passives never raised
// have to be left out by the caller.
StatData BossDollAbilityRules::GetBossDollPassiveStatValue(int64_t passiveId, int level) {
    const BossDollPassiveInfoData* row = PassiveRow(passiveId);
    if (!row) {
        return {};
    }
    return {row->StatType, row->PassiveValue + std::max(row->AddPassiveValue * (level - 1), 0.0)};
}

int BossDollAbilityRules::GetBossDollPassiveLevel(BossDollType type, int64_t passiveId) const {
    const UserBossDollData* doll = records.bossDollMap.Find(type);
    return doll ? doll->PassiveLevelMap.ValueOr(passiveId) : 0;
}

bool BossDollAbilityRules::IsMaxBossDollPassiveLevel(BossDollType type, int64_t passiveId) const {
    const BossDollPassiveInfoData* row = PassiveRow(passiveId);
    return row && GetBossDollPassiveLevel(type, passiveId) >= row->MaxPassiveLevel;
}

// The passive of order 3 is open when that of order 2 is at its highest level. Order 1 is open
// even for a doll that is not owned, so ownership has to be checked apart.
bool BossDollAbilityRules::IsOpenedBossDollPassive(BossDollType type, int64_t passiveId) const {
    const BossDollPassiveInfoData* row = PassiveRow(passiveId);
    return row &&
           (row->Order == 1 || IsMaxBossDollPassiveLevel(type, PassiveIdOfOrder(type, row->Order - 1)));
}

// Looks for a started passive that can still be raised. If all are at their highest level, it goes
// on from the one with the highest id, which takes ids to rise along the chain.
int64_t BossDollAbilityRules::GetCurrentBossDollPassiveId(BossDollType type) const {
    const UserBossDollData* doll = records.bossDollMap.Find(type);
    if (!doll || PassivesOf(type).empty()) {
        return 0;
    }
    if (doll->PassiveLevelMap.empty()) {
        return PassivesOf(type).front()->Id;
    }

    int64_t highestId = 0;
    for (const auto& [passiveId, level] : doll->PassiveLevelMap) {
        if (IsMaxBossDollPassiveLevel(type, passiveId)) {
            highestId = std::max(highestId, passiveId);
        } else if (PassiveRow(passiveId)) {
            return passiveId;
        }
    }

    const BossDollPassiveInfoData* highest = PassiveRow(highestId);
    // The chain ends at the last shown passive: once that is at its highest level its own id is
    // returned, and a hidden one after it is not offered.
    if (!highest || highestId == GetLastBossDollPassiveId(type)) {
        return highestId;
    }
    return PassiveIdOfOrder(type, highest->Order + 1);
}

int64_t BossDollAbilityRules::GetLastBossDollPassiveId(BossDollType type) {
    int64_t lastId = 0;
    for (const BossDollPassiveInfoData* row : PassivesOf(type)) {
        if (row->Show) {
            lastId = std::max(lastId, row->Id);
        }
    }
    return lastId;
}

bool BossDollAbilityRules::GetLevelUpBossDollPassiveMaterial(BossDollType type, int64_t passiveId,
                                                             int64_t& materialId, Decimal& count) {
    const BossDollPassiveInfoData* row = PassiveRow(passiveId);
    materialId = row ? BossDollRules::GetBossDollLevelUpMaterialId(type) : 0;
    count = row ? HeartsPerLevelOf(*row) : 0;
    return row != nullptr;
}

// The level is the one before the raise. With a base of 100 and an addition of 50, level 3 costs
// 100 + 50 * 2 = 200, while levels 0 and 1 both cost 100. An unknown passive is priced at the
// highest int so that it does not look free.
Decimal BossDollAbilityRules::GetLevelUpBossDollPassiveCost(int64_t passiveId, int level) {
    const BossDollPassiveInfoData* row = PassiveRow(passiveId);
    if (!row) {
        return std::numeric_limits<int>::max();
    }
    return Decimal(row->LevelUpCostValue) +
           std::max(Decimal(row->LevelUpCostAddValue) * (level - 1), Decimal());
}

// The first check that fails sets the reason. The row comes first because the heart count and the
// cost are read from it.
bool BossDollAbilityRules::CanLevelUpBossDollPassive(BossDollType type, int64_t passiveId,
                                                     CanLevelUpBossDollPassiveErrorType& error) const {
    using enum CanLevelUpBossDollPassiveErrorType;

    const BossDollPassiveInfoData* row = PassiveRow(passiveId);
    if (!row) {
        return Refuse(error, TABLE_ERROR);
    }
    if (!state.BossDolls().HasBossDoll(type)) {
        return Refuse(error, DONT_HAVE_BOSS_DOLL);
    }
    if (!IsOpenedBossDollPassive(type, passiveId)) {
        return Refuse(error, NOT_OPEN_PASSIVE);
    }
    if (!state.Items().CheckItemEnough(BossDollRules::GetBossDollLevelUpMaterialId(type),
                                       HeartsPerLevelOf(*row))) {
        return Refuse(error, NOT_ENOUGH_MATERIAL);
    }
    if (IsMaxBossDollPassiveLevel(type, passiveId)) {
        return Refuse(error, MAX_LEVEL);
    }

    // The cost depends on the level before the raise. A caller that pays after
    // LevelUpBossDollPassive must work it out beforehand, or it would get the price of the
    // following level.
    const Decimal cost = GetLevelUpBossDollPassiveCost(passiveId, GetBossDollPassiveLevel(type, passiveId));
    return state.Items().CheckItemEnough(row->LevelUpCostId, cost) ? Allow(error)
                                                                   : Refuse(error, NOT_ENOUGH_COST);
}

bool BossDollAbilityRules::LevelUpBossDollPassive(BossDollType type, int64_t passiveId,
                                                  CanLevelUpBossDollPassiveErrorType& error) {
    if (!CanLevelUpBossDollPassive(type, passiveId, error)) {
        return false;
    }

    // The level is raised only once the hearts were taken, so a failed UseItem leaves the passive
    // as it was.
    const int64_t heartId = BossDollRules::GetBossDollLevelUpMaterialId(type);
    if (!state.Items().UseItem(heartId, HeartsPerLevelOf(*PassiveRow(passiveId)), LogSourceType::boss_doll)) {
        return Refuse(error, CanLevelUpBossDollPassiveErrorType::UNKOWN_ERROR);
    }

    ++records.bossDollMap.At(type).PassiveLevelMap[passiveId];
    state.BossDolls().CommitChange();
    return true;
}

void BossDollAbilityRules::ShowLevelUpBossDollPassiveErrorNotice(
    BossDollType type, CanLevelUpBossDollPassiveErrorType error) const {
    using enum CanLevelUpBossDollPassiveErrorType;

    // NONE and values outside the enum are logged and get the general failure text. UNKOWN_ERROR
    // passes this test and, with no entry in the list below, is left to the last argument.
    if (error <= NONE || error > UNKOWN_ERROR) {
        DebugWrapper::LogErrorFormat("{0}은 알 수 없는 에러 타입", EnumName(error));
        services.ShowNotice(PASSIVE_FAILED_TEXT);
        return;
    }

    ShowErrorNotice(services, error,
                    {{DONT_HAVE_BOSS_DOLL, BOSS_DOLL_NOT_OWNED_TEXT},
                     {MAX_LEVEL, PASSIVE_AT_MAX_LEVEL_TEXT},
                     {NOT_OPEN_PASSIVE, PASSIVE_NOT_OPEN_TEXT},
                     {NOT_ENOUGH_COST, NOT_ENOUGH_COST_TEXT},
                     {NOT_ENOUGH_MATERIAL, LackOf{BossDollRules::GetBossDollLevelUpMaterialId(type)}},
                     {TABLE_ERROR, MISSING_DATA_TEXT}},
                    UNKNOWN_ERROR_TEXT);
}

// A doll at evolution 3 can take a look of evolution 2 or 3, but not of 4. A doll without a record
// gives UNKOWN_ERROR, as DONT_HAVE_BOSS_DOLL already stands for too low an evolution.
bool BossDollAbilityRules::CanSetBossDollSummonId(BossDollType type, int64_t lookId,
                                                  SetBossDollSummonIdErrorType& error) const {
    using enum SetBossDollSummonIdErrorType;

    const BossDollInfoData* look = TableManager::BossDollInfoTable().GetValue(lookId);
    if (!look) {
        return Refuse(error, TABLE_ERROR);
    }

    if (!records.bossDollMap.Contains(type)) {
        return Refuse(error, UNKOWN_ERROR);
    }
    const int evolve = state.BossDolls().GetBossDollEvolveLevel(type);
    return evolve >= look->Evolve ? Allow(error) : Refuse(error, DONT_HAVE_BOSS_DOLL);
}

bool BossDollAbilityRules::SetBossDollSummonId(BossDollType type, int64_t lookId,
                                               SetBossDollSummonIdErrorType& error) {
    if (!CanSetBossDollSummonId(type, lookId, error)) {
        return false;
    }

    records.bossDollMap.At(type).SummonedId = lookId;
    services.Save(LocalSaveDataType::BOSS_DOLL);
    state.BossDolls().AnnounceLook(type);
    return true;
}

void BossDollAbilityRules::ShowSetBossDollSummonIdErrorNotice(SetBossDollSummonIdErrorType error) const {
    using enum SetBossDollSummonIdErrorType;

    ShowErrorNotice(services, error,
                    {{DONT_HAVE_BOSS_DOLL, LOOK_NOT_REACHED_TEXT},
                     {TABLE_ERROR, LOOK_DATA_ERROR_TEXT},
                     {UNKOWN_ERROR, LOOK_UNKNOWN_ERROR_TEXT}},
                    LOOK_FAILED_TEXT);
}

// Each page is raised by its own multipliers only: a slot of 40 on a page with 10 and 20 percent
// adds 40 * 1.3 = 52. The multiplier stats are not added themselves, since they are already worked
// into the other slots.
void BossDollAbilityRules::AddAbilityStats(const UserBossDollData& doll,
                                           OrderedMap<StatType, double>& stats) {
    for (const auto& [page, slots] : doll.AbilityMap) {
        const double multiplier = MultiplierOf(slots);
        for (const UserAbilityStatInfo& slot : slots) {
            const AbilityStatInfoData* row = AbilitySlots::RowOf(slot);
            if (row && !LOCKS_FOR_MULTIPLIER.Contains(row->StatType)) {
                stats[row->StatType] += row->StatValue * multiplier;
            }
        }
    }
}

// A saved 12 with a highest level of 10 counts as 10, and a negative level as 0. The inner max
// keeps the clamp's upper bound from falling below 0, which std::clamp does not allow.
void BossDollAbilityRules::AddPassiveStats(const UserBossDollData& doll,
                                           OrderedMap<StatType, double>& stats) {
    for (const auto& [passiveId, level] : doll.PassiveLevelMap) {
        const BossDollPassiveInfoData* row = PassiveRow(passiveId);
        // A saved level counts within the passive's own levels.
        const int counted = row ? std::clamp(level, 0, std::max(row->MaxPassiveLevel, 0)) : 0;
        // Without this test a passive at level 0 would still bring its level 1 value.
        if (passiveId != 0 && counted != 0) {
            const StatData stat = GetBossDollPassiveStatValue(passiveId, counted);
            stats[stat.Type] += stat.Value;
        }
    }
}

}  // namespace ember
