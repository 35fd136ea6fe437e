/*
 * Works on the saved boss doll records in `records.bossDollMap`, reading them through getters that
 * clamp damaged values and changing them through methods that check first. Hearts raise the level,
 * each level widens the budget of stat points, and reaching the top level allows an evolution,
 * which raises that top. Points, equipment, abilities and passives are added up per doll in
 * StatsOfDoll, and UpdateBossDollTotalStat pours the results into the shared BOSS_DOLL totals.
 * Those totals are a cache, so a change that bears on stats has to end in CommitChange, which
 * rebuilds them and then saves.
 */
#include "player/rules/boss_dolls/BossDollRules.h"

#include "core/log/DebugWrapper.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/boss_dolls/BossDollAbilityRules.h"
#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/services/AnalyticsServices.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"

namespace ember {
namespace {

// Returned as a price where none applies. Being the largest int, it fails an affordability check
// for any smaller stock, so callers need no separate error path.
constexpr int UNAFFORDABLE = std::numeric_limits<int>::max();
constexpr int HEARTS_TO_ACQUIRE = 1;
// Indexed by evolution minus one: a doll at evolution 5 reads index 4 and pays 3 hearts per level.
constexpr int HEARTS_PER_LEVEL_BY_EVOLUTION[] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7};
constexpr int GEMS_PER_EVOLUTION = 500;

// A reset costs a fee to begin with, and again for each full group of points.
constexpr int RESET_FEE = 2;
constexpr int POINTS_PER_RESET_FEE = 5;

constexpr const char* EVOLUTION_PROPERTIES[] = {"user_status_8", "user_status_11"};

const OrderedMap<BossDollType, int64_t> HEART_OF_DOLL = {
    {BossDollType::UNCOMMON, GameVariables::BossHeartId2},
    {BossDollType::RARE, GameVariables::BossHeartId3},
    {BossDollType::HERO, GameVariables::BossHeartId4},
    {BossDollType::LEGENDARY, GameVariables::BossHeartId5},
};

// What one point gives: 10 points in ADD_MAX_POWER add 30, and 10 in MOD_POWER add 0.5. A stat has
// to be listed here for CanUpgradeBossDollStat to let points go into it.
const OrderedMap<StatType, double> STAT_PER_POINT = {
    {StatType::MOD_POWER, 0.05},
    {StatType::ADD_MAX_POWER, 3},
    {StatType::ADD_ACC, 0.5},
    {StatType::ADD_EVA, 0.5},
};

/// Points are only ever added, so a saved count below none frees no points and takes no stat away.
int PointsOf(int saved) {
    return std::max(saved, 0);
}

template <class Key, class Value>
Value ValueOfType(const OrderedMap<Key, Value>& values, Key type) {
    if (!values.Contains(type)) {
        DebugWrapper::LogErrorFormat("{0} 은 알 수 없는 타입", EnumName(type));
    }
    return values.ValueOr(type);
}

/// A save may keep a doll under a second type too, or under one that the game lacks: it gives only under
/// the type of its own look.
bool IsUnderItsOwnType(BossDollType type, const UserBossDollData& doll) {
    // A doll whose DollId has no row is still accepted under a defined type, since no look
    // contradicts its key.
    const BossDollInfoData* row = TableManager::BossDollInfoTable().GetValue(doll.DollId);
    return IsDefined(type) && (!row || row->DollType == type);
}

}  // namespace

BossDollRules& PlayerState::BossDolls() {
    return Rule<BossDollRules>();
}

bool BossDollRules::HasBossDoll(BossDollType type) const {
    return records.bossDollMap.Contains(type);
}

UserBossDollData* BossDollRules::GetBossDollData(BossDollType type) const {
    return records.bossDollMap.Find(type);
}

int64_t BossDollRules::GetBossDollShownLookId(BossDollType type) const {
    const UserBossDollData* doll = GetBossDollData(type);
    if (!doll) {
        return 0;
    }
    // A SummonedId of 0 means that no look was chosen.
    return doll->SummonedId != 0 ? doll->SummonedId : doll->DollId;
}

int BossDollRules::GetBossDollLevel(BossDollType type) const {
    // A saved level past its evolution's top would earn points that spending them all walks one by one.
    const UserBossDollData* doll = GetBossDollData(type);
    // The top comes from the evolution alone and never from the level, so this clamp and
    // GetBossDollMaxLevel do not call each other in a circle.
    return doll ? std::clamp(doll->Level, 0, GetBossDollMaxLevel(type)) : 0;
}

int BossDollRules::GetBossDollEvolveLevel(BossDollType type) const {
    // A saved evolution outside the table's would walk, size and price by it.
    const UserBossDollData* doll = GetBossDollData(type);
    // An owned doll is at least at evolution 1, which leaves 0 to mean that there is no doll.
    return doll ? std::clamp(doll->Evolve, 1, GameVariables::MaxBossDollEvolveLevel) : 0;
}

int64_t BossDollRules::GetBossDollLevelUpMaterialId(BossDollType type) {
    return ValueOfType(HEART_OF_DOLL, type);
}

int BossDollRules::GetBossDollLevelUpCost(BossDollType type) const {
    // Has to come before the lookup: a doll that is not owned has evolution 0, which would be
    // logged as unknown and priced as unaffordable.
    if (!HasBossDoll(type)) {
        return HEARTS_TO_ACQUIRE;
    }

    const int evolve = GetBossDollEvolveLevel(type);
    // The evolution is already clamped to MaxBossDollEvolveLevel, but that limit is set apart from
    // this array. The check keeps a limit above the 12 entries from reading past the end.
    if (evolve < 1 || evolve > std::ssize(HEARTS_PER_LEVEL_BY_EVOLUTION)) {
        DebugWrapper::LogErrorFormat("{0} 는 알 수 없는 진화 단계", evolve);
        return UNAFFORDABLE;
    }
    return HEARTS_PER_LEVEL_BY_EVOLUTION[evolve - 1];
}

bool BossDollRules::HasHeartsForNextLevel(BossDollType type) const {
    return state.Items().CheckItemEnough(GetBossDollLevelUpMaterialId(type), GetBossDollLevelUpCost(type));
}

bool BossDollRules::CanAddBossDoll(BossDollType type) const {
    return !HasBossDoll(type) && HasHeartsForNextLevel(type);
}

std::optional<int64_t> BossDollRules::AddBossDoll(BossDollType type) {
    const auto* evolutions = TableManager::CachedBossDollInfoTable().GetValue(type);
    if (!CanAddBossDoll(type) || !evolutions) {
        return std::nullopt;
    }

    // Relies on the list for a type being non-empty and starting with the row of the first
    // evolution.
    const int64_t dollId = evolutions->front()->Id;
    records.bossDollMap.Add(type, UserBossDollData(dollId));
    state.TrainingMissions().AddTrainingMissionValue(TrainingMissionType::ADD_BOSS_DOLL, 0, 1);
    AnnounceLook(type);
    services.Save(LocalSaveDataType::BOSS_DOLL);
    return dollId;
}

int BossDollRules::GetBossDollMaxLevel(BossDollType type) const {
    int maxLevel = GameVariables::BossDollEvolveStartLevel;
    // Each evolution passed adds more room than the one before. With start S and interval I,
    // evolution 3 gives S + (S + I) + (S + 2I) = 3S + 3I. At evolution 1, or without a doll, the
    // loop does not run and the top is S.
    for (int passed = 1; passed < GetBossDollEvolveLevel(type); ++passed) {
        maxLevel +=
            GameVariables::BossDollEvolveStartLevel + GameVariables::BossDollEvolveLevelInterval * passed;
    }
    return maxLevel;
}

bool BossDollRules::IsBossDollMaxLevel(BossDollType type) const {
    return GetBossDollLevel(type) >= GetBossDollMaxLevel(type);
}

bool BossDollRules::CanLevelUpBossDoll(BossDollType type) const {
    return HasBossDoll(type) && !IsBossDollMaxLevel(type) && HasHeartsForNextLevel(type);
}

bool BossDollRules::LevelUpBossDoll(BossDollType type) {
    // The hearts are checked here again, so the caller has to take them after this succeeds. Taken
    // beforehand, a player with just enough would be refused.
    if (!CanLevelUpBossDoll(type)) {
        return false;
    }

    // Counts up from the clamped level, so a saved -3 becomes 1. The totals are not rebuilt,
    // because a level only adds points to spend; AddBossDollStat rebuilds them when one is spent.
    records.bossDollMap.At(type).Level = GetBossDollLevel(type) + 1;
    services.Save(LocalSaveDataType::BOSS_DOLL);
    state.Achievements().AddAchievementValue(AchievementType::MAX_BOSS_DOLL_LEVELUP_COUNT, 1);
    return true;
}

int BossDollRules::GetTotalBossDollStat(BossDollType type) const {
    // Multiplied in 64 bits and then capped, so a large level or rate cannot overflow the int.
    const int64_t earned = int64_t{GetBossDollLevel(type)} * GameVariables::BossDollStatPointPerLevel;
    return static_cast<int>(std::clamp<int64_t>(earned, 0, std::numeric_limits<int>::max()));
}

int BossDollRules::GetUsedBossDollStatPoint(BossDollType type) const {
    int64_t used = 0;
    if (const UserBossDollData* doll = GetBossDollData(type)) {
        for (const auto& [statType, points] : doll->StatMap) {
            used += PointsOf(points);
        }
    }
    return static_cast<int>(std::min<int64_t>(used, std::numeric_limits<int>::max()));
}

int BossDollRules::GetRemainBossDollStat(BossDollType type) const {
    // Both sides lie between 0 and the largest int, so the subtraction cannot overflow. The result
    // is negative when a save has spent more than its level earns, and CanUpgradeBossDollStat then
    // refuses further points.
    return GetTotalBossDollStat(type) - GetUsedBossDollStatPoint(type);
}

int BossDollRules::GetBossDollStatLevel(BossDollType type, StatType statType) const {
    const UserBossDollData* doll = GetBossDollData(type);
    return doll ? PointsOf(doll->StatMap.ValueOr(statType)) : 0;
}

double BossDollRules::GetBossDollStatValuePerStatLevel(StatType statType) {
    return ValueOfType(STAT_PER_POINT, statType);
}

bool BossDollRules::CanUpgradeBossDollStat(BossDollType type, StatType statType) const {
    if (!STAT_PER_POINT.Contains(statType)) {
        DebugWrapper::LogErrorFormat("{0} 은 적합하지 않은 타입", EnumName(statType));
        return false;
    }
    return GetRemainBossDollStat(type) > 0;
}

bool BossDollRules::AddBossDollStat(BossDollType type, StatType statType) {
    if (!CanUpgradeBossDollStat(type, statType)) {
        return false;
    }

    // The record is sure to exist: without a doll the level is 0, no points remain, and the check
    // above has failed.
    records.bossDollMap.At(type).StatMap.Set(statType, GetBossDollStatLevel(type, statType) + 1);
    CommitChange();
    return true;
}

int BossDollRules::GetResetBossDollStatCost(BossDollType type) const {
    const int used = GetUsedBossDollStatPoint(type);
    // The division drops the remainder: 4 points cost 2, 5 cost 4 and 12 cost 6. With nothing
    // spent the reset is free.
    return used == 0 ? 0 : RESET_FEE * (1 + used / POINTS_PER_RESET_FEE);
}

bool BossDollRules::CanResetBossDollStat(BossDollType type) const {
    return HasBossDoll(type) &&
           state.Items().CheckItemEnough(GameVariables::BlueGemItemId, GetResetBossDollStatCost(type));
}

bool BossDollRules::ResetBossDollStat(BossDollType type) {
    if (!HasBossDoll(type)) {
        return false;
    }

    records.bossDollMap.At(type).StatMap.Clear();
    CommitChange();
    return true;
}

bool BossDollRules::IsBossDollMaxEvolveLevel(BossDollType type) const {
    return GetBossDollEvolveLevel(type) >= GameVariables::MaxBossDollEvolveLevel;
}

int BossDollRules::GetBossDollEvolveCost(BossDollType type) const {
    return HasBossDoll(type) ? GetBossDollEvolveLevel(type) * GEMS_PER_EVOLUTION : UNAFFORDABLE;
}

bool BossDollRules::CanEvolveBossDoll(BossDollType type) const {
    return !IsBossDollMaxEvolveLevel(type) && IsBossDollMaxLevel(type) &&
           state.Items().CheckItemEnough(GameVariables::EvolveBossDollCostId, GetBossDollEvolveCost(type));
}

bool BossDollRules::EvolveBossDoll(BossDollType type) {
    const auto* evolutions = TableManager::CachedBossDollInfoTable().GetValue(type);
    if (!CanEvolveBossDoll(type) || !evolutions) {
        return false;
    }

    UserBossDollData& doll = records.bossDollMap.At(type);
    // A saved level past the top is not carried into the next evolution's room.
    doll.Level = GetBossDollLevel(type);
    // Written after the level, because GetBossDollLevel clamps by the evolution still stored. In
    // the other order, a damaged level would be measured against the new, higher top.
    doll.Evolve = GetBossDollEvolveLevel(type) + 1;

    // Not every evolution has a look of its own.
    const auto look = std::ranges::find(*evolutions, doll.Evolve, &BossDollInfoData::Evolve);
    // A new look also replaces the one the player had chosen. Without a row for this evolution
    // both ids stay as they are.
    if (look != evolutions->end()) {
        doll.DollId = (*look)->Id;
        doll.SummonedId = doll.DollId;
    }

    for (const char* key : EVOLUTION_PROPERTIES) {
        services.Of<AnalyticsServices>().RefreshUserPropertyStringValueByKey(key);
    }

    // Pages count from 0, and each spans MaxBossDollAbilityStatCount evolutions: if that were 4,
    // evolutions 1 to 4 would give page 0 and evolution 5 page 1.
    const int newestPage = (doll.Evolve - 1) / GameVariables::MaxBossDollAbilityStatCount;
    state.BossDollAbilities().OpenBossDollAbilityStatSlot(type, newestPage);
    CommitChange();
    AnnounceLook(type);
    return true;
}

void BossDollRules::AnnounceLook(BossDollType type) {
    services.Raise(UIEventType::EVENT_SUMMON_DOLL, SummonDollEventData{.CurBossDollType = type});
}

OrderedMap<StatType, double> BossDollRules::StatsOfDoll(BossDollType type, const UserBossDollData& doll,
                                                        std::unordered_set<int64_t>& countedPieces) const {
    OrderedMap<StatType, double> stats;
    for (const auto& [statType, points] : doll.StatMap) {
        stats[statType] += PointsOf(points) * GetBossDollStatValuePerStatLevel(statType);
    }
    state.BossDollEquipment().AddEquipmentStats(type, doll, stats, countedPieces);
    BossDollAbilityRules::AddAbilityStats(doll, stats);
    BossDollAbilityRules::AddPassiveStats(doll, stats);
    return stats;
}

OrderedMap<StatType, double> BossDollRules::GetBossDollStatMap(BossDollType type) {
    UserBossDollData* doll = GetBossDollData(type);
    if (!doll) {
        return {};
    }

    // Runs before the stats are worked out, so that a missing piece gives nothing. The totals may
    // still include that piece, hence the rebuild.
    if (state.BossDollEquipment().TakeOffMissingEquipment(*doll)) {
        UpdateBossDollTotalStat();
    }
    // A fresh set, so this doll is seen on its own: a piece that a save gives to two dolls shows
    // on both here, but counts once in the totals.
    std::unordered_set<int64_t> countedPieces;
    return StatsOfDoll(type, *doll, countedPieces);
}

void BossDollRules::UpdateBossDollTotalStat() {
    StatMap& totals = state.StatsOf(StatSource::BOSS_DOLL);
    totals.Clear();

    // Shared by all dolls in the loop, so a piece held by several counts for the first one
    // reached.
    std::unordered_set<int64_t> countedPieces;
    for (auto& [type, doll] : records.bossDollMap) {
        // Comes before the type check, so that skipped dolls lose missing pieces too. Being
        // skipped, they enter nothing in `countedPieces` and cannot take a piece from a doll that
        // counts.
        state.BossDollEquipment().TakeOffMissingEquipment(doll);
        if (!IsUnderItsOwnType(type, doll)) {
            continue;
        }
        for (const auto& [statType, value] : StatsOfDoll(type, doll, countedPieces)) {
            // A stat that comes out negative for one doll adds nothing, rather than lowering what
            // the others give.
            totals.Add(statType, std::max(value, 0.0));
        }
    }
}

double BossDollRules::GetBossDollTotalStat(StatType statType) const {
    // Reads the result of the last rebuild, without working anything out.
    return state.StatsOf(StatSource::BOSS_DOLL)[statType];
}

void BossDollRules::CommitChange() {
    // The rebuild can take missing pieces off the records, so it goes before the save.
    UpdateBossDollTotalStat();
    services.Save(LocalSaveDataType::BOSS_DOLL);
}

}  // namespace ember
