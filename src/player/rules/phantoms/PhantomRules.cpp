/*
 * Keeps the phantoms a player owns and turns them into stats. A summon draws by weight from a list
 * built for the current summon level, adds the phantom or a spare copy, and gains experience that
 * can raise that level and rebuild the list. Levelling and awakening first run their own check,
 * then change the saved record, recompute the phantom stats and save. The draw list, its weights
 * and the passive ids are caches that are emptied when the records are replaced, so
 * UpdateActivatedPhantomList has to run before a summon can succeed or passives can count in
 * UpdatePhantomStat.
 */
#include "player/rules/phantoms/PhantomRules.h"

#include <algorithm>
#include <array>
#include <set>
#include <span>

#include "core/log/DebugWrapper.h"
#include "core/math/Chance.h"
#include "core/math/Numbers.h"
#include "core/options/OptionType.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Refusals.h"
#include "player/rules/items/ItemRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/PhantomRows.h"

namespace ember {
namespace {

constexpr int UNAFFORDABLE = std::numeric_limits<int>::max();
// The number of copies asked for when a phantom has no row or its grade has no material counts. It
// is compared like a normal count, so callers need no separate failure path.
constexpr int UNREACHABLE_COPIES = 10'000;
// Sizes both cost tables, which are read at grade - 1. Raising it needs a new entry in each table,
// or the added grade costs nothing, and a new case in MaterialsOfGrade.
constexpr int MAX_GRADE = 6;
constexpr int PASSIVE_SLOTS = GameVariables::MaxPhantomAwakeLevel;

/// Grades past this one take their passives further along the list.
constexpr int PASSIVE_SHIFT_GRADE = 5;

constexpr int EXP_PER_SUMMON_LEVEL = 3000;
constexpr int LAST_GROWING_SUMMON_LEVEL = 12;

constexpr double STAT_GROWTH_PER_LEVEL = 0.5;
constexpr double COST_GROWTH_PER_LEVEL = 0.5;
constexpr int LEVELS_PER_AWAKENING = 3;

constexpr std::array<int64_t, MAX_GRADE> LEVEL_UP_BASE_COSTS = {1'000'000, 1'500'000, 2'000'000,
                                                                3'000'000, 5'000'000, 10'000'000};
constexpr std::array<int64_t, MAX_GRADE> AWAKE_BASE_COSTS = {1000, 1500, 2000, 4000, 10000, 25000};

constexpr TextId LEVEL_NO_PHANTOM_TEXT{9812};
constexpr TextId LEVEL_MAX_TEXT{10067};
constexpr TextId LEVEL_NO_MATERIAL_TEXT{9573};
constexpr TextId LEVEL_NO_COST_TEXT{9513};
constexpr TextId PHANTOM_TABLE_ERROR_TEXT{10747};
constexpr TextId PHANTOM_UNKNOWN_ERROR_TEXT{10645};
constexpr TextId AWAKE_MAX_TEXT{10786};
constexpr TextId AWAKE_NO_PHANTOM_TEXT{10333};
constexpr TextId AWAKE_NO_LEVEL_TEXT{9819};
constexpr TextId AWAKE_NO_COST_TEXT{10691};

const PhantomInfoData* RowOf(int64_t phantomId) {
    return TableManager::PhantomInfoTable().GetValue(phantomId);
}

// Guards the reads of the cost tables: a grade of 0 or 7 would index outside them.
bool IsGrade(int grade) {
    return grade >= 1 && grade <= MAX_GRADE;
}

// Gives a view of the counts without copying them. An empty span marks an unknown grade, and the
// caller has to test for it before indexing.
std::span<const int> MaterialsOfGrade(int grade) {
    switch (grade) {
        case 1:
            return GameVariables::PhantomLevelUpMaterialGrade1Counts;
        case 2:
            return GameVariables::PhantomLevelUpMaterialGrade2Counts;
        case 3:
            return GameVariables::PhantomLevelUpMaterialGrade3Counts;
        case 4:
            return GameVariables::PhantomLevelUpMaterialGrade4Counts;
        case 5:
            return GameVariables::PhantomLevelUpMaterialGrade5Counts;
        case 6:
            return GameVariables::PhantomLevelUpMaterialGrade6Counts;
        default:
            return {};
    }
}

/// The passive of one slot: further along its stat's list for a higher grade.
const PhantomPassiveInfoData* PassiveOfSlot(const PhantomInfoData& row, int slot) {
    // The array is sized by the number of awakenings but lists five types: a lower maximum does
    // not compile, and a higher one leaves the added slots with a zero type. The slot passed in
    // must lie below PASSIVE_SLOTS, as it is used as an index unchecked.
    const std::array<StatType, PASSIVE_SLOTS> types = {row.PassiveStatType1, row.PassiveStatType2,
                                                       row.PassiveStatType3, row.PassiveStatType4,
                                                       row.PassiveStatType5};
    const auto* passives = TableManager::CachedPhantomPassiveInfoTable().GetValue(types[slot]);
    // Grade 1 starts at index 0 and grade 5 at index 4, each slot moving one further. Grade 6 gets
    // one extra step: its first slot reads 6 + 1 + 0 - 1 = 6 and its fifth reads 10.
    const int index = row.Grade + std::max(0, row.Grade - PASSIVE_SHIFT_GRADE) + slot - 1;
    if (!passives || index < 0 || index >= static_cast<int>(passives->size())) {
        return nullptr;
    }
    return (*passives)[index];
}

// Relies on the order of the enum: both ends are included, and a type inserted between them counts
// as a normal attack skill too.
bool IsNormalAttackSkillStat(StatType type) {
    return type >= StatType::NORMAL_ATTACK_SKILL_STAT_START && type <= StatType::NORMAL_ATTACK_SKILL_STAT_END;
}

}  // namespace

PhantomRules& PlayerState::Phantoms() {
    return Rule<PhantomRules>();
}

// The caches depend on the summon level of the old records. While they are empty CanGachaPhantom
// refuses, so no draw can use a list that belongs to other records.
void PhantomRules::OnRecordsReplaced() {
    activatedPhantomList.clear();
    activatedPhantomGradeChance.clear();
    cachedActivatedPhantomPassiveMap.Clear();
}

void PhantomRules::AddPhantom(int64_t phantomId) {
    if (!IsShowPhantom(phantomId)) {
        DebugWrapper::LogErrorFormat("{0} 는 아직 활성화 되지 않은 팬텀", phantomId);
        return;
    }

    if (UserPhantomInfoData* phantom = GetPhantomData(phantomId)) {
        ++phantom->Count;
    } else {
        // The first copy makes the phantom owned and is not a spare, hence the count of 0. Only
        // this branch recomputes the stats, because a spare copy changes none of them until a
        // level-up spends it.
        records.phantomGroupData.PhantomMap.Add(
            phantomId,
            {.Id = phantomId, .Level = GetPhantomStartLevel(phantomId), .Count = 0, .AwakeLevel = 0});
        UpdatePhantomStat();
    }
    services.Save(LocalSaveDataType::PHANTOM);
}

bool PhantomRules::IsShowPhantom(int64_t phantomId) {
    const PhantomInfoData* row = RowOf(phantomId);
    return row && row->IsShow;
}

// Compares the summon level only; unlike GetDrawablePhantoms, it does not ask whether the phantom
// is shown.
bool PhantomRules::IsActivatedPhantom(int64_t phantomId) const {
    const PhantomInfoData* row = RowOf(phantomId);
    return row && GetPhantomGachaLevel() >= row->ActivateLevel;
}

// Higher grades start higher: grade 1 at level 1, grade 3 at level 5, grade 6 at level 11. The 0
// for an unknown phantom or grade is a level that UpdatePhantomStat passes over.
int PhantomRules::GetPhantomStartLevel(int64_t phantomId) {
    const PhantomInfoData* row = RowOf(phantomId);
    if (!row) {
        return 0;
    }
    if (!IsGrade(row->Grade)) {
        DebugWrapper::LogErrorFormat("{0} 는 알 수 없는 grade", row->Grade);
        return 0;
    }
    return row->Grade * 2 - 1;
}

// Points into the saved records and is null for a phantom that is not owned. A caller that writes
// through it still has to refresh the stats and request the save.
UserPhantomInfoData* PhantomRules::GetPhantomData(int64_t phantomId) const {
    return records.phantomGroupData.PhantomMap.Find(phantomId);
}

bool PhantomRules::HasPhantom(int64_t phantomId) const {
    return GetPhantomData(phantomId) != nullptr;
}

// A phantom that is not owned reads from a default record, so no HasPhantom check is needed first.
int PhantomRules::GetPhantomCount(int64_t phantomId) const {
    return records.phantomGroupData.PhantomMap.ValueOr(phantomId).Count;
}

// A save is outside input: a level that no level-up reaches reads as the nearest that one does, as the stats
// grow with its square.
int PhantomRules::GetPhantomLevel(int64_t phantomId) const {
    return std::clamp(records.phantomGroupData.PhantomMap.ValueOr(phantomId).Level, 0,
                      GameVariables::MaxPhantomLevel);
}

int PhantomRules::GetPhantomAwakeLevel(int64_t phantomId) const {
    return records.phantomGroupData.PhantomMap.ValueOr(phantomId).AwakeLevel;
}

// Built as a separate map, so what a caller does to it leaves the saved records as they are.
OrderedMap<int64_t, UserPhantomInfoData> PhantomRules::GetPhantomMap() const {
    OrderedMap<int64_t, UserPhantomInfoData> copy;
    for (const auto& [id, phantom] : records.phantomGroupData.PhantomMap) {
        copy.Add(id, phantom);
    }
    return copy;
}

// Both lists are empty after the records were replaced, and also when the table shows no phantom
// for the current summon level.
bool PhantomRules::CanGachaPhantom(CanGachaPhantomErrorType& error) const {
    if (activatedPhantomGradeChance.empty() || activatedPhantomList.empty()) {
        return Refuse(error, CanGachaPhantomErrorType::UNKNOWN_ERROR);
    }
    return Allow(error);
}

bool PhantomRules::GachaPhantom(SummonData& result, CanGachaPhantomErrorType& error) {
    result = {};
    if (!CanGachaPhantom(error)) {
        return false;
    }
    // Weights that sum to nothing give no phantom, and so no experience either.
    const int index = Common::GetIndexOfChances(activatedPhantomGradeChance);
    if (index < 0) {
        return Refuse(error, CanGachaPhantomErrorType::TABLE_ERROR);
    }

    // The id is taken before the experience is added: IncreasePhantomGachaExp may rebuild the
    // list, after which the same index could name another phantom.
    const int64_t phantomId = activatedPhantomList[index]->Id;
    AddPhantom(phantomId);
    result = SummonData(SummonItemType::PHANTOM, phantomId, 1, 0);
    IncreasePhantomGachaExp();
    services.Save(LocalSaveDataType::PHANTOM);
    return true;
}

void PhantomRules::IncreasePhantomGachaExp() {
    UserPhantomGroupInfoData& group = records.phantomGroupData;
    if (group.GachaLevel >= GameVariables::MaxPhantomGachaLevel) {
        return;
    }

    // Added wide, as the saved experience may stand at the top of its count.
    const int64_t exp = int64_t{group.GachaExp} + 1;
    if (exp >= GetMaxPhantomGachaExp(group.GachaLevel)) {
        // The level has to rise before the rebuild, which reads it back from the records. At level
        // 1 a saved 2,999 plus this summon reaches 3,000, so the level becomes 2 and the count
        // starts again at 0.
        ++group.GachaLevel;
        UpdateActivatedPhantomList();
        group.GachaExp = 0;
    } else {
        group.GachaExp = static_cast<int>(exp);
    }
    services.Save(LocalSaveDataType::PHANTOM);
}

// Level 1 asks for 3,000 summons and level 5 for 15,000; from level 12 on it stays at 36,000. The
// lower bound keeps a saved level below 1 from giving a limit of zero or less, which the next
// summon would pass.
int PhantomRules::GetMaxPhantomGachaExp(int gachaLevel) {
    return EXP_PER_SUMMON_LEVEL * std::clamp(gachaLevel, 1, LAST_GROWING_SUMMON_LEVEL);
}

int PhantomRules::GetPhantomGachaLevel() const {
    return records.phantomGroupData.GachaLevel;
}

int PhantomRules::GetPhatomGachaExp() const {
    return records.phantomGroupData.GachaExp;
}

// The result points at the table's own rows, so it is usable only as long as those rows stay in
// place. The stable sort keeps the table's order within a grade.
std::vector<const PhantomInfoData*> PhantomRules::GetDrawablePhantoms(int gachaLevel) {
    std::vector<const PhantomInfoData*> drawable;
    for (const PhantomInfoData& row : TableManager::PhantomInfoTable().Values()) {
        if (IsShowPhantom(row.Id) && row.ActivateLevel <= gachaLevel) {
            drawable.push_back(&row);
        }
    }
    std::ranges::stable_sort(drawable, {}, &PhantomInfoData::Grade);
    return drawable;
}

void PhantomRules::UpdateActivatedPhantomList() {
    activatedPhantomList = GetDrawablePhantoms(GetPhantomGachaLevel());

    // The weights share their index with activatedPhantomList: the draw picks an index here and
    // reads the phantom there. Both must be rebuilt together and in the same order.
    activatedPhantomGradeChance.clear();
    for (const PhantomInfoData* row : activatedPhantomList) {
        activatedPhantomGradeChance.push_back(row->GachaChance);
    }

    cachedActivatedPhantomPassiveMap.Clear();
    // Runs over the whole table and not just the drawable rows, so that an owned phantom has its
    // passives even if the summon cannot give it at this level.
    for (const PhantomInfoData& row : TableManager::PhantomInfoTable().Values()) {
        std::vector<int64_t>& passiveIds = cachedActivatedPhantomPassiveMap[row.Id];
        for (int slot = 0; slot < PASSIVE_SLOTS; ++slot) {
            if (const PhantomPassiveInfoData* passive = PassiveOfSlot(row, slot)) {
                passiveIds.push_back(passive->Id);
            } else {
                DebugWrapper::LogErrorFormat("{0} 에 해당하는 팬텀의 패시브 데이터가 제대로 저장되지 않음",
                                             row.Id);
            }
        }
    }
}

int PhantomRules::GetLevelUpPhantomMaterialValue(int64_t phantomId, int level) {
    const PhantomInfoData* row = RowOf(phantomId);
    const std::span<const int> materials = row ? MaterialsOfGrade(row->Grade) : std::span<const int>();
    if (materials.empty()) {
        return UNREACHABLE_COPIES;
    }
    // Level 1 reads the first entry. Levels past the end of the list keep asking for the last one.
    const int index = std::clamp(level - 1, 0, static_cast<int>(materials.size()) - 1);
    return materials[index];
}

Decimal PhantomRules::GetLevelUpPhantomCost(int64_t phantomId, int level) {
    const PhantomInfoData* row = RowOf(phantomId);
    if (!row) {
        return UNAFFORDABLE;
    }

    const Decimal base = IsGrade(row->Grade) ? LEVEL_UP_BASE_COSTS[row->Grade - 1] : 0;
    // Each level above the first adds half the base. A grade 2 phantom at level 3 costs 1,500,000
    // + 1,500,000 * 0.5 * 2 = 3,000,000. The lower bound of 0 keeps a saved level under 1 from
    // pushing the price below the base.
    return base + std::max(Decimal(0), base * Decimal(COST_GROWTH_PER_LEVEL) * (level - 1));
}

// The first failing check decides the error that is reported, so the order is also the order of
// the notices. Ownership comes first because the later checks read the record.
bool PhantomRules::CanLevelUpPhantom(int64_t phantomId, CanLevelUpPhantomErrorType& error) const {
    using enum CanLevelUpPhantomErrorType;

    const UserPhantomInfoData* phantom = GetPhantomData(phantomId);
    if (!phantom) {
        return Refuse(error, DONT_HAVE_PHANTOM);
    }
    if (phantom->Level >= GameVariables::MaxPhantomLevel) {
        return Refuse(error, MAX_LEVEL);
    }
    if (phantom->Count < GetLevelUpPhantomMaterialValue(phantomId, phantom->Level)) {
        return Refuse(error, NOT_ENOUGH_MATERIAL);
    }
    if (!state.Items().CheckItemEnough(GameVariables::LevelUpPhantomCostId,
                                       GetLevelUpPhantomCost(phantomId, phantom->Level))) {
        return Refuse(error, NOT_ENOUGH_COST);
    }
    return Allow(error);
}

bool PhantomRules::LevelUpPhantom(int64_t phantomId, CanLevelUpPhantomErrorType& error) {
    if (!CanLevelUpPhantom(phantomId, error)) {
        return false;
    }

    UserPhantomInfoData& phantom = *GetPhantomData(phantomId);
    // The copies are taken before the level rises, as their number depends on the level being
    // left; the other way round would charge for the next one.
    phantom.Count -= GetLevelUpPhantomMaterialValue(phantomId, phantom.Level);
    ++phantom.Level;
    UpdatePhantomStat();
    services.Save(LocalSaveDataType::PHANTOM);
    return true;
}

void PhantomRules::ShowLevelUpPhantomErrorNotice(CanLevelUpPhantomErrorType error) const {
    using enum CanLevelUpPhantomErrorType;

    // A value outside the enum is only logged and shows no notice. The last text below is the
    // fallback for a named error without an entry, such as UNKNOWN_ERROR.
    if (!IsDefined(error)) {
        DebugWrapper::LogErrorFormat("{0}은 알 수 없는 에러 타입", static_cast<int>(error));
        return;
    }
    ShowErrorNotice(services, error,
                    {
                        {DONT_HAVE_PHANTOM, LEVEL_NO_PHANTOM_TEXT},
                        {MAX_LEVEL, LEVEL_MAX_TEXT},
                        {NOT_ENOUGH_MATERIAL, LEVEL_NO_MATERIAL_TEXT},
                        {NOT_ENOUGH_COST, LEVEL_NO_COST_TEXT},
                        {TABLE_ERROR, PHANTOM_TABLE_ERROR_TEXT},
                    },
                    PHANTOM_UNKNOWN_ERROR_TEXT);
}

// The first awakening needs level 3, the second level 6 and the fifth level 15.
int PhantomRules::GetNeedAwakePhantomLevel(int awakeLevel) {
    return awakeLevel * LEVELS_PER_AWAKENING + LEVELS_PER_AWAKENING;
}

Decimal PhantomRules::GetAwakePhantomCostValue(int64_t phantomId, int awakeLevel) {
    const PhantomInfoData* row = RowOf(phantomId);
    if (!row || !IsGrade(row->Grade)) {
        return UNAFFORDABLE;
    }

    const Decimal base = AWAKE_BASE_COSTS[row->Grade - 1];
    // Awakenings count from 0, so the growth uses the number as it is, without taking one off. A
    // grade 3 phantom with two awakenings done pays 2,000 + 2,000 * 0.5 * 2 = 4,000.
    return base + std::max(Decimal(0), base * Decimal(COST_GROWTH_PER_LEVEL) * awakeLevel);
}

bool PhantomRules::CanAwakePhantom(int64_t phantomId, CanAwakePhantomErrorType& error) const {
    using enum CanAwakePhantomErrorType;

    const UserPhantomInfoData* phantom = GetPhantomData(phantomId);
    if (!phantom) {
        return Refuse(error, DONT_HAVE_PHANTOM);
    }
    // With every awakening done there is no next one whose level could be wanting.
    if (phantom->AwakeLevel >= GameVariables::MaxPhantomAwakeLevel) {
        return Refuse(error, MAX_AWAKE_LEVEL);
    }
    if (phantom->Level < GetNeedAwakePhantomLevel(phantom->AwakeLevel)) {
        return Refuse(error, NOT_ENOUGH_LEVEL);
    }
    if (!state.Items().CheckItemEnough(GameVariables::AwakePhantomCostId,
                                       GetAwakePhantomCostValue(phantomId, phantom->AwakeLevel))) {
        return Refuse(error, NOT_ENOUGH_COST);
    }
    return Allow(error);
}

bool PhantomRules::AwakePhantom(int64_t phantomId, CanAwakePhantomErrorType& error) {
    if (!CanAwakePhantom(phantomId, error)) {
        return false;
    }

    // CanAwakePhantom has already refused a phantom without a record, so the pointer is not null
    // here. The stats follow at once, since the new awakening can open a passive.
    ++GetPhantomData(phantomId)->AwakeLevel;
    UpdatePhantomStat();
    services.Save(LocalSaveDataType::PHANTOM);
    return true;
}

void PhantomRules::ShowAwakePhantomErrorNotice(CanAwakePhantomErrorType error) const {
    using enum CanAwakePhantomErrorType;

    if (!IsDefined(error)) {
        DebugWrapper::LogErrorFormat("{0} 이 정의되지 않음", static_cast<int>(error));
        return;
    }
    ShowErrorNotice(services, error,
                    {
                        {MAX_AWAKE_LEVEL, AWAKE_MAX_TEXT},
                        {DONT_HAVE_PHANTOM, AWAKE_NO_PHANTOM_TEXT},
                        {NOT_ENOUGH_LEVEL, AWAKE_NO_LEVEL_TEXT},
                        {NOT_ENOUGH_COST, AWAKE_NO_COST_TEXT},
                        {TABLE_ERROR, PHANTOM_TABLE_ERROR_TEXT},
                    },
                    PHANTOM_UNKNOWN_ERROR_TEXT);
}

std::vector<StatData> PhantomRules::GetPhantomStatDataList(int64_t phantomId, int level) {
    const PhantomInfoData* row = RowOf(phantomId);
    if (!row) {
        return {};
    }

    // A save may hold any level; no phantom grows past the top one.
    const int counted = std::min(level, GameVariables::MaxPhantomLevel);
    // Each level adds half a base value more than the one before: level 3 gives 1 + 1.5 + 2 = 4.5,
    // so a base value of 10 becomes 45. A level below 1 shows the plain base value.
    const double growth =
        counted < 1 ? 1 : Common::GetSumOfArithmeticSequence(1, STAT_GROWTH_PER_LEVEL, counted);
    std::vector<StatData> stats;
    for (const StatData stat :
         {StatData{row->StatType1, row->StatValue1}, StatData{row->StatType2, row->StatValue2},
          StatData{row->StatType3, row->StatValue3}}) {
        // A row may leave some of its three stats unused; those without a type or without a
        // positive value are left out.
        if (stat.Type != StatType::NONE && stat.Value * growth > 0) {
            stats.push_back({stat.Type, stat.Value * growth});
        }
    }
    return stats;
}

// Comes from the cache, so the list is empty until UpdateActivatedPhantomList has run.
std::vector<int64_t> PhantomRules::GetPhantomPassiveIdList(int64_t phantomId) const {
    return cachedActivatedPhantomPassiveMap.ValueOr(phantomId);
}

void PhantomRules::UpdatePhantomStat() {
    // The stats are rebuilt from nothing, so a level-up or an awakening need not work out what it
    // changed. Without this step every call would add the same values again.
    state.StatsOf(StatSource::PHANTOM).Clear();
    // A phantom gives once, even where a save lists it under several ids.
    std::set<int64_t> counted;
    for (const UserPhantomInfoData& phantom : records.phantomGroupData.PhantomMap | std::views::values) {
        // A phantom that the table no longer has is passed over, so that those after it still count.
        if (phantom.Id != 0 && phantom.Level != 0 && RowOf(phantom.Id) && counted.insert(phantom.Id).second) {
            AddStatsOfPhantom(phantom);
        }
    }
}

void PhantomRules::AddStatsOfPhantom(const UserPhantomInfoData& phantom) {
    StatMap& stats = state.StatsOf(StatSource::PHANTOM);
    stats.AddAll(GetPhantomStatDataList(phantom.Id, GetPhantomLevel(phantom.Id)));

    const std::vector<int64_t> passiveIds = GetPhantomPassiveIdList(phantom.Id);
    // Bounded on both sides because the awakening level comes from the save: a negative one opens
    // nothing, and one past the list opens just what is there.
    const int unlocked = std::min(std::max(phantom.AwakeLevel, 0), static_cast<int>(passiveIds.size()));
    for (int index = 0; index < unlocked; ++index) {
        const PhantomPassiveInfoData* passive =
            TableManager::PhantomPassiveInfoTable().GetValue(passiveIds[index]);
        // The option matters for normal attack skills alone; other passives count whatever it
        // says.
        if (passive && (!IsNormalAttackSkillStat(passive->StatType) || CountsNormalAttackSkills())) {
            stats.Add(passive->StatType, passive->StatValue);
        }
    }
}

// Read while the stats are computed, so a change of the option takes effect with the next
// UpdatePhantomStat.
bool PhantomRules::CountsNormalAttackSkills() const {
    return services.GetOption(OptionType::TURN_ON_PHANTOM_SKILL) != 0;
}

double PhantomRules::GetPhantomStatValue(StatType type) const {
    return state.StatsOf(StatSource::PHANTOM)[type];
}

}  // namespace ember
