/*
 * Creates runes, raises them, and turns them into stats and battle power, working on the rune
 * records of the save. Methods take a rune's dbKey, look up the record and then its table row, and
 * change nothing when one is absent. AddRune and UpgradeRune both go through RaiseUpgrade, which
 * picks between adding an option and raising one. The RUNE stats are then rebuilt from the
 * equipped runes and the record is marked for saving. Power estimates are cached per rune, so an
 * upgrade has to drop its entry.
 */
#include "player/rules/runes/RuneRules.h"

#include <set>

#include "core/log/DebugWrapper.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Draws.h"
#include "player/rules/Refusals.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/runes/RuneCollectionRules.h"
#include "player/rules/stats/BattlePower.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/RuneRows.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

constexpr TextId NOT_ENOUGH_GOLD_TEXT{9437};
constexpr TextId RUNE_NOT_OWNED_TEXT{9521};
constexpr TextId RUNE_AT_MAX_TEXT{9674};
constexpr TextId RUNE_LOCKED_TEXT{10097};

// Room for the level in a stat id: type 3 at level 12 gives 3 * 10000 + 12 = 30012.
constexpr int STAT_ID_PER_TYPE = 10000;
constexpr int GOLD_PER_GRADE = 750;
constexpr int BASE_GOLD = 4250;
constexpr double PERCENT = 100;

/// The largest roll of one option step, by grade from 1.
constexpr std::array<int, 6> STAT_INTERVALS = {1, 1, 2, 3, 4, 5};

struct UpgradeChance {
    int upToLevel;
    int chance;
};

// Must stay in ascending order, since the first band that reaches the level wins. Level 2 gives
// 50, level 3 falls to the next band and gives 25, and above 29 there is none.
constexpr std::array<UpgradeChance, 6> UPGRADE_CHANCES = {
    {{0, 100}, {2, 50}, {5, 25}, {10, 10}, {20, 5}, {29, 3}}};

bool IsEvenLevel(int level) {
    return level % 2 == 0;
}

std::vector<StatType> OptionStatTypes() {
    std::vector<StatType> types;
    for (const StatType type : TableManager::CachedRuneStatTable().Keys()) {
        types.push_back(type);
    }
    return types;
}

/// A save can hold any upgrade; a rune is read, priced and raised within the table's.
int HeldUpgrade(int upgrade) {
    return std::clamp(upgrade, 0, GameVariables::MaxRuneUpgradeLevel);
}

}  // namespace

RuneRules& PlayerState::Runes() {
    return Rule<RuneRules>();
}

// Both caches were worked out from the former records, whose keys and stats no longer hold.
void RuneRules::OnRecordsReplaced() {
    runeFinalPowerCacheMap.Clear();
    runeBaseStat.reset();
}

bool RuneRules::HasRune(int64_t dbKey) const {
    return records.runeMap.Contains(dbKey);
}

UserRuneInfo* RuneRules::GetUserRuneInfo(int64_t dbKey) const {
    return records.runeMap.Find(dbKey);
}

const RuneInfoData* RuneRules::RowOf(int64_t runeId) {
    return TableManager::RuneInfoTable().GetValue(runeId);
}

void RuneRules::AddRune(int64_t id, int upgrade) {
    const RuneInfoData* row = RowOf(id);
    if (!row) {
        return;
    }

    // The record must be stored before an option is rolled, since MakeRuneStatNew finds the rune
    // by this key.
    const int64_t dbKey = state.Items().IncreaseSavedDBKey();
    UserRuneInfo& rune = records.runeMap.Add(dbKey, UserRuneInfo(id, dbKey));
    // One option for each grade above 1: grade 4 rolls three, grade 1 none.
    for (int option = 1; option < row->Grade; ++option) {
        MakeRuneStatNew(dbKey);
    }
    state.RuneCollection().AddRuneCollection(id);

    const int levels = CreatesUpgradedRunes() ? upgrade : 0;
    // No chance is rolled here, but the even levels still bring their options through
    // RaiseUpgrade. The check stops at the maximum, however large `upgrade` is.
    for (int level = 0; level < levels; ++level) {
        if (IsMaxRuneLevel(dbKey)) {
            DebugWrapper::LogError("이미 최대치 도달");
            break;
        }
        RaiseUpgrade(rune);
    }
    if (rune.Upgrade == GameVariables::RuneCollectionPerUpgradeValue) {
        state.RuneCollection().AddRuneCollection(id);
    }

    UpdateRuneStat();
    services.Save(LocalSaveDataType::RUNE);
}

// Rolls a type that the rune does not have yet, and a first level from 1 to the grade's interval.
// An unknown rune, a full one or no type left gives an empty change.
RuneStatChange RuneRules::MakeRuneStatNew(int64_t dbKey) {
    UserRuneInfo* rune = GetUserRuneInfo(dbKey);
    const RuneInfoData* row = rune ? RowOf(rune->RuneId) : nullptr;
    if (!row) {
        return {};
    }
    if (rune->StatLevelMap.Count() >= GameVariables::MaxRuneStatCount) {
        DebugWrapper::LogError("이미 장신구 스탯이 꽉 차있음");
        return {};
    }

    std::vector<StatType> candidates = OptionStatTypes();
    std::erase_if(candidates, [&](StatType type) { return rune->StatLevelMap.Contains(type); });
    if (candidates.empty()) {
        return {};
    }

    // The upper bound of the integer Range is excluded: three candidates give index 0, 1 or 2. The
    // `+ 1` below makes the interval itself a possible level.
    const StatType type = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    const int level = Random::Range(1, GetRuneStatInterval(row->Grade) + 1);
    rune->StatLevelMap.Add(type, level);
    return {.type = type, .nextLevel = level};
}

// Raises one option at random, and only once all option slots are filled. Options at the level
// limit are left out of the draw, so that no step is lost on them; with all at the limit nothing
// changes.
RuneStatChange RuneRules::UpgradeRuneStat(int64_t dbKey) {
    UserRuneInfo* rune = GetUserRuneInfo(dbKey);
    const RuneInfoData* row = rune ? RowOf(rune->RuneId) : nullptr;
    if (!row) {
        return {};
    }
    if (rune->StatLevelMap.Count() < GameVariables::MaxRuneStatCount) {
        DebugWrapper::LogError("비어있는 장신구 스탯이 있음");
        return {};
    }

    std::vector<StatType> candidates;
    for (const auto& [type, level] : rune->StatLevelMap) {
        if (level < GameVariables::MaxRuneStatLevel) {
            candidates.push_back(type);
        }
    }
    if (candidates.empty()) {
        return {};
    }

    const StatType type = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    const int step = Random::Range(1, GetRuneStatInterval(row->Grade) + 1);
    // A reference into the map: the change has to copy the old level before it is overwritten. A
    // step that would pass the limit is cut to it.
    int& level = rune->StatLevelMap.At(type);
    const RuneStatChange change{.type = type,
                                .curLevel = level,
                                .nextLevel = std::min(level + step, GameVariables::MaxRuneStatLevel)};
    level = change.nextLevel;
    services.Save(LocalSaveDataType::RUNE);
    return change;
}

int RuneRules::GetRuneStatInterval(int grade) {
    if (grade < 1 || grade > static_cast<int>(STAT_INTERVALS.size())) {
        DebugWrapper::LogErrorFormat("{0} 는 잘못된 등급", grade);
        return 0;
    }
    return STAT_INTERVALS[grade - 1];
}

// The percent chance to leave `curUpgrade`: from 0 to 1 it is 100, from 5 to 6 it is 25, from 6 to
// 7 it is 10. A negative level, or one past the last band, is logged and gives 0.
int RuneRules::GetRuneUpgradeChance(int curUpgrade) {
    if (curUpgrade >= 0) {
        for (const UpgradeChance& step : UPGRADE_CHANCES) {
            if (curUpgrade <= step.upToLevel) {
                return step.chance;
            }
        }
    }
    DebugWrapper::LogErrorFormat("{0} 는 업그레이드 불가능한 수치", curUpgrade);
    return 0;
}

int64_t RuneRules::GetRuneStatIdByStatType(StatType type, int level) {
    return static_cast<int64_t>(type) * STAT_ID_PER_TYPE + level;
}

// The price of the next step. Grade 3 at upgrade 4 costs (3 * 750 + 4250) * 5 = 32500. A rune
// without a row gets the largest int, so that it does not look free.
int RuneRules::GetRuneUpgradeCost(int64_t runeId, int curUpgrade) {
    const RuneInfoData* row = RowOf(runeId);
    if (!row) {
        return std::numeric_limits<int>::max();
    }
    return (row->Grade * GOLD_PER_GRADE + BASE_GOLD) * (HeldUpgrade(curUpgrade) + 1);
}

bool RuneRules::IsMaxRuneLevel(int64_t dbKey) const {
    const UserRuneInfo* rune = GetUserRuneInfo(dbKey);
    return rune && rune->Upgrade >= GameVariables::MaxRuneUpgradeLevel;
}

// The first refusal found is the one reported. Cost is checked before level, so a rune at the
// maximum whose price the player lacks answers NOT_ENOUGH_COST.
bool RuneRules::CanUpgradeRune(int64_t dbKey, CanUpgradeRuneErrorType& error) const {
    using enum CanUpgradeRuneErrorType;

    const UserRuneInfo* rune = GetUserRuneInfo(dbKey);
    if (!rune) {
        return Refuse(error, DONT_HAVE_RUNE);
    }
    if (rune->IsLocked) {
        return Refuse(error, IS_LOCKED);
    }
    if (!state.Items().CheckItemEnough(GameVariables::GoldItemId,
                                       GetRuneUpgradeCost(rune->RuneId, rune->Upgrade))) {
        return Refuse(error, NOT_ENOUGH_COST);
    }
    if (rune->Upgrade >= GameVariables::MaxRuneUpgradeLevel) {
        return Refuse(error, IS_MAX_LEVEL);
    }
    return Allow(error);
}

// Answers false for a missing rune, one at the maximum and a failed roll alike, so a caller that
// wants the reason asks CanUpgradeRune beforehand.
bool RuneRules::UpgradeRune(int64_t dbKey, RuneStatChange& change) {
    change = {};
    UserRuneInfo* rune = GetUserRuneInfo(dbKey);
    if (!rune) {
        return false;
    }
    if (IsMaxRuneLevel(dbKey)) {
        DebugWrapper::LogError("이미 최대치 도달. 업그레이'드 하기전에 체크할 필요 있음");
        return false;
    }
    // A roll at or above the chance fails: with 25, a roll of 24.9 succeeds and 25 does not.
    if (Random::Range(0.0, PERCENT) >= GetRuneUpgradeChance(HeldUpgrade(rune->Upgrade))) {
        return false;
    }

    change = RaiseUpgrade(*rune);
    if (rune->Upgrade == GameVariables::RuneCollectionPerUpgradeValue) {
        state.RuneCollection().AddRuneCollection(rune->RuneId);
    }
    UpdateRuneStat();
    // The cached power was worked out with the old level and options, and GetRunePower would go on
    // returning it.
    RemoverunePowerCache(dbKey);
    CountUpgrade();
    services.Save(LocalSaveDataType::RUNE);
    return true;
}

// The caller must have checked the maximum, since this adds one without a limit of its own. Going
// from 3 to 4 brings an option step, from 4 to 5 none. A negative upgrade from a save counts as 0
// and so becomes 1.
RuneStatChange RuneRules::RaiseUpgrade(UserRuneInfo& rune) {
    const int optionCount = rune.StatLevelMap.Count();
    rune.Upgrade = HeldUpgrade(rune.Upgrade) + 1;
    if (!IsEvenLevel(rune.Upgrade)) {
        return {};
    }
    return optionCount < GameVariables::MaxRuneStatCount ? MakeRuneStatNew(rune.DBKey)
                                                         : UpgradeRuneStat(rune.DBKey);
}

// Only UpgradeRune reports here, so the levels that AddRune gives do not count towards missions.
void RuneRules::CountUpgrade() {
    state.Achievements().AddAchievementValue(AchievementType::ACC_RUNE_UPGRADE_COUNT, 1);
    state.TrainingMissions().AddTrainingMissionValue(TrainingMissionType::ENCHANT_RUNE2, 0, 1);
    state.TrainingMissions().AddTrainingMissionValue(TrainingMissionType::ENCHANT_RUNE, 0, 1);
    state.LevelMissions().AddLevelMissionValue(LevelMissionType::RUNE_UPGRADE_COUNT, 0, 1);
    // The training rules know that a snapshot's goal is a lower upgrade.
    state.TrainingMissions().CheckUpgradeRuneAllPlusQuest(true,
                                                          GameVariables::TutorialRuneUpgradeAllPlusValue);
}

void RuneRules::ShowUpgradeRuneErrorNotice(CanUpgradeRuneErrorType error) const {
    using enum CanUpgradeRuneErrorType;

    switch (error) {
        case NOT_ENOUGH_COST:
            return services.ShowNotice(NOT_ENOUGH_GOLD_TEXT);
        case DONT_HAVE_RUNE:
            return services.ShowNotice(RUNE_NOT_OWNED_TEXT);
        case IS_MAX_LEVEL:
            return services.ShowNotice(RUNE_AT_MAX_TEXT);
        case IS_LOCKED:
            return services.ShowNotice(RUNE_LOCKED_TEXT);
        case UNKOWN_ERROR:
            return services.ShowNotice(UNDEFINED_ERROR_TEXT);
        case TABLE_ERROR:
            return services.ShowNotice(TABLE_ERROR_TEXT);
        default:
            return;
    }
}

// Lists the main stat first and then one entry per option type, with inherited values merged into
// the options. The main stat stays an entry of its own even when an option has the same type, so a
// reader must add entries up.
std::vector<StatData> RuneRules::GetRuneStatDataList(int64_t dbKey, bool includeMainStat,
                                                     bool includeInheritStat) const {
    const UserRuneInfo* rune = GetUserRuneInfo(dbKey);
    const RuneInfoData* row = rune ? RowOf(rune->RuneId) : nullptr;
    if (!row) {
        return {};
    }

    std::vector<StatData> stats;
    if (includeMainStat) {
        stats.push_back({row->StatType1, row->StatValue1 + row->StatValueAdd1 * HeldUpgrade(rune->Upgrade)});
    }

    StatValues options;
    for (const auto& [type, level] : rune->StatLevelMap) {
        double value = 0;
        const auto* levels = TableManager::CachedRuneStatTable().GetValue(type);
        // Levels count from 1 and the list from 0, so level 3 reads index 2, whose row must say 3.
        // An option that fails either check stays in the list with the value 0.
        if (levels && level >= 1 && level <= std::ssize(*levels)) {
            const RuneStatInfoData* stat = (*levels)[level - 1];
            if (stat->Level == level) {
                value = stat->StatValue;
            } else {
                DebugWrapper::LogErrorFormat(
                    "statData 의 레벨과 statList 의 인덱스가 일치하지 않음. 확인 필요. {0} : {1}",
                    stat->Level, level);
            }
        }
        options[type] += value;
    }
    if (includeInheritStat) {
        GetInheritedStatMap(dbKey, options);
    }

    for (const auto& [type, value] : options) {
        stats.push_back({type, value});
    }
    return stats;
}

// Adds to what `statMap` holds, so a type that is both an option and inherited ends up as one sum.
void RuneRules::GetInheritedStatMap(int64_t dbKey, StatValues& statMap) const {
    const UserRuneInfo* rune = GetUserRuneInfo(dbKey);
    if (!rune) {
        return;
    }

    for (size_t index = 0; index < rune->InheritStatIdList.size(); ++index) {
        const double ratio = GetInheritStatRation(static_cast<int>(index) + 1);
        for (const int64_t statId : rune->InheritStatIdList[index]) {
            if (const RuneStatInfoData* stat = TableManager::RuneStatInfoTable().GetValue(statId)) {
                statMap[stat->StatType] += stat->StatValue * ratio;
            }
        }
    }
}

double RuneRules::GetInheritStatRation(int level) {
    const auto& rows = SharedData().accessoryInheritUpgradeData;
    if (level <= GameVariables::MaxRuneInheritLevel || rows.empty()) {
        return GameVariables::InheritStatRatio;
    }
    // The first level past the limit reads row 0, the second row 1.
    return rows.Clamped(level - GameVariables::MaxRuneInheritLevel - 1).inheritEfficiency;
}

// Rebuilds from nothing, so it has to run after a change to a worn rune or to the slots; until
// then the stats hold the old values.
void RuneRules::UpdateRuneStat() {
    StatMap& stats = state.StatsOf(StatSource::RUNE);
    stats.Clear();
    // A rune gives once, even where a save wears it in several slots, and only in one of the seven.
    std::set<int64_t> counted;
    for (const auto& [slot, dbKey] : records.equippedRuneMap) {
        // The slot is tested first: an undefined one must not mark the key as counted, or the same
        // rune in a real slot would give nothing.
        if (IsDefined(slot) && counted.insert(dbKey).second) {
            stats.AddAll(GetRuneStatDataList(dbKey, true, true));
        }
    }
}

double RuneRules::GetRuneTotalStat(StatType type) {
    return state.StatsOf(StatSource::RUNE)[type];
}

double RuneRules::GetRunePower(int64_t dbKey, int lv) {
    if (const double* cached = runeFinalPowerCacheMap[dbKey].Find(lv)) {
        return *cached;
    }

    // Taking the RUNE source off leaves a base without runes; otherwise the worn runes would count
    // on top of the one being measured.
    if (!runeBaseStat) {
        runeBaseStat = state.TotalStats().GetUserOriginalStatMap();
        *runeBaseStat -= state.StatsOf(StatSource::RUNE);
    }
    StatMap stats = *runeBaseStat;
    stats.AddAll(GetRuneStatDataList(dbKey, true, true));

    const double power = state.TotalStats().GetFinalPower(BattlePower::GetBattlePowerStatMap(stats));
    runeFinalPowerCacheMap[dbKey].Set(lv, power);
    return power;
}

void RuneRules::RemoverunePowerCache(int64_t dbKey) {
    runeFinalPowerCacheMap.Remove(dbKey);
}

}  // namespace ember
