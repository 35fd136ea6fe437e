/*
 * Runs the player's monster bonds: a summon draws one, spare copies raise its grade, and the
 * spares of a bond at the top grade compose into the next bond of the chain. Summons and composes
 * both end in AddCopies, which changes the record, saves it and rebuilds the bond stats; an
 * upgrade does those steps itself. Upgrades and composes run their Can check first and change
 * nothing when it refuses. A granted summon also moves the summon level and experience, which are
 * kept in the sub data rather than in the bond records.
 */
#include "player/rules/monster_relationships/MonsterRelationshipRules.h"

#include <algorithm>
#include <array>
#include <climits>
#include <limits>
#include <numeric>

#include "core/log/DebugWrapper.h"
#include "core/math/Chance.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Draws.h"
#include "player/rules/Refusals.h"
#include "player/rules/items/ItemRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/MonsterRelationshipRows.h"
#include "tables/rows/SummonRows.h"

namespace ember {
namespace {

constexpr int UNREACHABLE = std::numeric_limits<int>::max();
constexpr int64_t IDS_PER_TIER = 1000;
constexpr int MAX_GRADE = GameVariables::MaxMonsterRelationshipGrade;
constexpr int ORDERS = GameVariables::MaxMonsterRelationshipOrder;
constexpr int COPIES_PER_COMPOSE = 5;
constexpr int ONE_COMPOSE = 1;
// A cap this high never wins the minimum in Compose, so the number of spares alone decides how
// many composes are made.
constexpr int EVERY_COMPOSE = std::numeric_limits<int>::max();

constexpr int EXP_PER_SUMMON_LEVEL = 1500;
constexpr int EXP_OF_FIRST_SUMMON_LEVEL = 3000;

constexpr int64_t COST_PER_GRADE = 5'000'000;
constexpr int64_t COST_PER_TIER = 10'000'000;

/// By the order in the tier, the chance of a draw.
constexpr std::array<int, ORDERS> ORDER_WEIGHTS = {40, 30, 20, 10};

/// By the grade that is left, the spare copies that an upgrade takes.
constexpr std::array<int, MAX_GRADE + 1> UPGRADE_COPIES = {10, 10, 25, 75, 250, 500, 5};

constexpr TextId NO_MONSTER_TEXT{9614};
constexpr TextId MAX_GRADE_TEXT{10034};
constexpr TextId UPGRADE_NO_COST_TEXT{10790};
constexpr TextId UPGRADE_NO_MATERIAL_TEXT{10555};
constexpr TextId UPGRADE_TABLE_ERROR_TEXT{10146};
constexpr TextId COMPOSE_NO_MATERIAL_TEXT{10044};
constexpr TextId NOT_MAX_GRADE_TEXT{10640};
constexpr TextId LAST_MONSTER_TEXT{10802};
constexpr TextId COMPOSE_TABLE_ERROR_TEXT{10722};

const MonsterRelationshipInfoData* RowOf(int64_t id) {
    return TableManager::MonsterRelationshipInfoTable().GetValue(id);
}

// The position in the returned list is used as the drawn order, so the list has to stand in order
// from the first bond of the tier. Callers test for null before they use it.
const std::vector<const MonsterRelationshipInfoData*>* TierOf(int tier) {
    return TableManager::CachedMonsterRelationshipInfoTable().GetValue(tier);
}

/// The last summon level that has rows to draw from; 0 for a table without any.
int LastSummonLevel() {
    int last = 0;
    for (const int level : TableManager::CachedGachaMonsterRelationshipTable().Keys()) {
        last = std::max(last, level);
    }
    return last;
}

}  // namespace

MonsterRelationshipRules& PlayerState::MonsterRelationships() {
    return Rule<MonsterRelationshipRules>();
}

// Zero marks the top tier as not yet worked out, so the next IsLastMonsterRelationshipId scans the
// table again.
void MonsterRelationshipRules::OnRecordsReplaced() {
    maxMonsterRelationshipTier = 0;
}

void MonsterRelationshipRules::AddMonsterRelationshipValue(int64_t id) {
    AddCopies(id, 1);
}

// The first copy of a bond the player lacks becomes the record itself and only the rest count as
// spares: 3 copies of a new bond add 2 to Count, while 3 copies of an owned one add 3. The number
// must be at least 1, or a new record would have its Count lowered.
void MonsterRelationshipRules::AddCopies(int64_t id, int copies) {
    UserMonsterRelationshipData* bond = GetMonsterRelationshipData(id);
    if (!bond) {
        records.monsterRelationshipMap.Add(id, UserMonsterRelationshipData(id));
        bond = GetMonsterRelationshipData(id);
        --copies;
    }
    // A save may already hold the most spares; more copies keep them there.
    bond->Count = static_cast<int>(std::min<int64_t>(int64_t{bond->Count} + copies, INT_MAX));
    // Saving and rebuilding happen even when only spares were added, because a new record can also
    // change what the tier and the bond give.
    services.Save(LocalSaveDataType::MONSTER_RELATIONSHIP);
    UpdateMonsterRelationshipStat();
}

bool MonsterRelationshipRules::HasMonsterRelationshipData(int64_t id) const {
    return records.monsterRelationshipMap.Contains(id);
}

UserMonsterRelationshipData* MonsterRelationshipRules::GetMonsterRelationshipData(int64_t id) const {
    return records.monsterRelationshipMap.Find(id);
}

// Counts the spares only; the copy that created the record is not among them.
int MonsterRelationshipRules::GetMonsterRelationshipCount(int64_t id) const {
    return records.monsterRelationshipMap.ValueOr(id).Count;
}

// A save is outside input: a grade that no upgrade reaches reads as the nearest that one does.
int MonsterRelationshipRules::GetMonsterRelationshipGrade(int64_t id) const {
    return std::clamp(records.monsterRelationshipMap.ValueOr(id).Grade, 0, MAX_GRADE);
}

// The tier fills the thousands and the order, counted from 1, the rest: tier 3 with order 2 gives
// 3002. Compose relies on the table's ids following this scheme.
int64_t MonsterRelationshipRules::GetMonsterRelationshipId(int tier, int order) {
    return tier * IDS_PER_TIER + order;
}

// Grades count from 1 and the array from 0, so grade 1 reads the first stat pair. Grade 0, a grade
// past the top or an unknown id gives an empty stat.
StatData MonsterRelationshipRules::GetMonsterRelationshipStatData(int64_t id, int grade) {
    const MonsterRelationshipInfoData* row = RowOf(id);
    if (!row || grade < 1 || grade > MAX_GRADE) {
        return {};
    }

    const std::array<StatData, MAX_GRADE> stats = {
        StatData{row->StatType1, row->StatValue1}, StatData{row->StatType2, row->StatValue2},
        StatData{row->StatType3, row->StatValue3}, StatData{row->StatType4, row->StatValue4},
        StatData{row->StatType5, row->StatValue5}, StatData{row->StatType6, row->StatValue6}};
    return stats[grade - 1];
}

// Grades add up rather than replace each other: a bond at grade 3 lists the stats of grades 1, 2
// and 3. A bond at grade 0, or one without a record, gives an empty list.
std::vector<StatData> MonsterRelationshipRules::GetMonsterRelationshipStatList(int64_t id) const {
    std::vector<StatData> stats;
    if (const UserMonsterRelationshipData* bond = GetMonsterRelationshipData(id)) {
        // A saved grade can lie past the table's; those add nothing.
        for (int grade = 1; grade <= std::min(bond->Grade, MAX_GRADE); ++grade) {
            stats.push_back(GetMonsterRelationshipStatData(id, grade));
        }
    }
    return stats;
}

// The weakest bond of the tier sets the buff, so grades 5, 3, 4 and 3 count as 3. With a base of
// 10 and a step of 5 that makes 10 + 5 * 2 = 20. The result only tells whether the tier has bonds:
// it is true with an empty stat when the lowest grade is 0 and needDefault is false.
bool MonsterRelationshipRules::GetMonsterRelationshipBuffStat(int tier, bool needDefault,
                                                              StatData& stat) const {
    stat = {};
    const auto* bonds = TierOf(tier);
    if (!bonds || bonds->empty()) {
        return false;
    }

    int lowestGrade = MAX_GRADE;
    for (const MonsterRelationshipInfoData* bond : *bonds) {
        lowestGrade = std::min(lowestGrade, GetMonsterRelationshipGrade(bond->Id));
    }

    const MonsterRelationshipInfoData& first = *bonds->front();
    if (lowestGrade >= 1) {
        stat = {first.BuffStatType,
                std::max(first.BuffStatValue + first.AddBuffStatValue * (lowestGrade - 1), 0.0)};
    } else if (needDefault) {
        // With needDefault the caller gets the value that the buff would start with at grade 1,
        // though it is not yet earned. The stat rebuild passes false, so this value never reaches
        // the player's stats.
        stat = {first.BuffStatType, first.BuffStatValue};
    }
    return true;
}

// Rebuilds the whole source from the records and tables instead of adding a difference. Without
// the clear, each call would add every bond again on top of the last total. Anything that changes
// a grade has to call this afterwards.
void MonsterRelationshipRules::UpdateMonsterRelationshipStat() {
    StatMap& stats = state.StatsOf(StatSource::MONSTER_RELATIONSHIP);
    stats.Clear();
    for (const int64_t id : records.monsterRelationshipMap.Keys()) {
        stats.AddAll(GetMonsterRelationshipStatList(id));
    }

    for (const int tier : TableManager::CachedMonsterRelationshipInfoTable().Keys()) {
        StatData buff;
        if (GetMonsterRelationshipBuffStat(tier, false, buff) && buff.Type != StatType::NONE &&
            buff.Value != 0) {
            stats.Add(buff);
        }
    }
}

// Reads the totals of the last rebuild; nothing is worked out here.
double MonsterRelationshipRules::GetMonsterRelationshipStatValue(StatType type) const {
    return state.StatsOf(StatSource::MONSTER_RELATIONSHIP)[type];
}

const StatMap& MonsterRelationshipRules::GetMonsterRelationshipStatMap() const {
    return state.StatsOf(StatSource::MONSTER_RELATIONSHIP);
}

// Draws a tier by the summon level, then a position in it by ORDER_WEIGHTS. Every refusal comes
// before the first change, so a failed draw gives neither a copy nor experience. The price of a
// summon is not taken here.
bool MonsterRelationshipRules::GachaMonsterRelationship(SummonData& result,
                                                        CanGachaMonsterRelationshipErrorType& error) {
    result = {};
    error = CanGachaMonsterRelationshipErrorType::NONE;

    const auto* tierRow = Draws::ByChance(
        TableManager::CachedGachaMonsterRelationshipTable().GetValue(GetMonsterRelationshipGachaLevel()));
    const auto* bonds = tierRow ? TierOf(tierRow->GradeOrTier) : nullptr;
    if (!bonds) {
        return Refuse(error, CanGachaMonsterRelationshipErrorType::TABLE_ERROR);
    }
    // A tier that lacks the bond of the drawn order grants nothing.
    const int order = Common::GetIndexOfChances({ORDER_WEIGHTS.begin(), ORDER_WEIGHTS.end()});
    if (order < 0 || order >= static_cast<int>(bonds->size())) {
        return Refuse(error, CanGachaMonsterRelationshipErrorType::TABLE_ERROR);
    }

    const int64_t id = (*bonds)[order]->Id;
    result = SummonData(SummonItemType::MONSTER_RELATIONSHIP, id, 1, 0);
    AddMonsterRelationshipValue(id);
    // Comes after the draw, so the draw that fills the experience still used the chances of the
    // old level.
    AddMonsterRelationshipGachaExp();
    return true;
}

// The level stops at the last that has rows, so that the summon never runs out of them; a save from when it
// rose one past reads as the last.
int MonsterRelationshipRules::GetMonsterRelationshipGachaLevel() const {
    return std::clamp(records.userSubDataInfo.MonsterRelationshipGachaLevel, 0, LastSummonLevel());
}

int MonsterRelationshipRules::GetMonsterRelationshipGachaExp() const {
    return records.userSubDataInfo.MonsterRelationshipGachaExp;
}

// Level 0 needs 3000 draws and each level adds 1500, so level 2 needs 2 * 1500 + 3000 = 6000.
int MonsterRelationshipRules::GetMaxMonsterRelationshipGachaExp() const {
    return GetMonsterRelationshipGachaLevel() * EXP_PER_SUMMON_LEVEL + EXP_OF_FIRST_SUMMON_LEVEL;
}

// The top is the level progress stops at, so that a caller can tell when draws no longer count.
int MonsterRelationshipRules::GetMaxMonsterRelationshipGachaLevel() {
    return LastSummonLevel();
}

// A tier is drawn by its weight, then a bond of it by its order's weight.
std::vector<BondChance> MonsterRelationshipRules::GetSummonChances(int gachaLevel) {
    constexpr double PERCENT = 100;
    const auto* tierRows = TableManager::CachedGachaMonsterRelationshipTable().GetValue(gachaLevel);
    if (!tierRows) {
        return {};
    }
    double tierTotal = 0;
    for (const GachaLevelInfoData* tierRow : *tierRows) {
        // Tiers without bonds still count in the total, although they are left out of the list
        // below. The percentages can then sum to less than 100, the rest being draws that grant
        // nothing.
        tierTotal += std::max(0, tierRow->Chance);
    }
    const double orderTotal = std::accumulate(ORDER_WEIGHTS.begin(), ORDER_WEIGHTS.end(), 0.0);
    std::vector<BondChance> chances;
    for (const GachaLevelInfoData* tierRow : *tierRows) {
        const auto* bonds = TierOf(tierRow->GradeOrTier);
        if (!bonds || tierRow->Chance <= 0) {
            continue;
        }
        const size_t orders = std::min(bonds->size(), ORDER_WEIGHTS.size());
        for (size_t order = 0; order < orders; ++order) {
            // Tier weights of 300 and 100 give the first tier 75 percent, and its first order, at
            // 40 of 100, gets 30 percent. The total cannot be zero here, since rows without a
            // positive chance were skipped.
            const double percent = PERCENT * tierRow->Chance / tierTotal * ORDER_WEIGHTS[order] / orderTotal;
            chances.push_back({(*bonds)[order], percent});
        }
    }
    return chances;
}

void MonsterRelationshipRules::AddMonsterRelationshipGachaExp() {
    UserSubInfo& sub = records.userSubDataInfo;
    const int level = GetMonsterRelationshipGachaLevel();
    // At the last level nothing is counted or saved, so the experience stays where it stood.
    if (level >= GetMaxMonsterRelationshipGachaLevel()) {
        return;
    }

    // Must be read before the level changes, because it is worked out from the saved level.
    const int need = GetMaxMonsterRelationshipGachaExp();
    // Added wide, as the saved experience may stand at the top of its count.
    int64_t exp = int64_t{sub.MonsterRelationshipGachaExp} + 1;
    // Writes the clamped level back first, so that the step up starts from a level that has rows.
    sub.MonsterRelationshipGachaLevel = level;
    // One call rises one level at most and carries over what is left. At level 0 with 2999
    // experience, the draw makes 3000, which gives level 1 with 0.
    if (exp >= need) {
        ++sub.MonsterRelationshipGachaLevel;
        exp -= need;
    }
    sub.MonsterRelationshipGachaExp =
        static_cast<int>(std::min<int64_t>(exp, std::numeric_limits<int>::max()));
    services.Save(LocalSaveDataType::SUB_DATA);
}

bool MonsterRelationshipRules::IsMaxMonsterRelationshipGrade(int64_t id) const {
    return GetMonsterRelationshipGrade(id) >= MAX_GRADE;
}

int MonsterRelationshipRules::GetNeedMaterialCountForMonsterRelationshipUpgrade(int grade) {
    if (grade < 0 || grade > MAX_GRADE) {
        DebugWrapper::LogErrorFormat("{0} 는 정의되지 않은 타입", grade);
        return UNREACHABLE;
    }
    return UPGRADE_COPIES[grade];
}

// Grade 2 in tier 3 costs 2 * 5,000,000 + 3 * 10,000,000 = 40,000,000. A missing row gives the
// largest Decimal rather than 0, so that it never reads as free.
Decimal MonsterRelationshipRules::GetMonsterRelationshipUpgradeCost(int64_t id) const {
    const MonsterRelationshipInfoData* row = RowOf(id);
    if (!row) {
        return Decimal::MaxValue();
    }
    return GetMonsterRelationshipGrade(id) * COST_PER_GRADE + row->Tier * COST_PER_TIER;
}

// The first check that fails names the reason, so a player short of both copies and currency is
// told about the copies.
bool MonsterRelationshipRules::CanUpgradeMonsterRelationship(
    int64_t id, CanUpgradeMonsterRelationErrorType& error) const {
    using enum CanUpgradeMonsterRelationErrorType;

    const UserMonsterRelationshipData* bond = GetMonsterRelationshipData(id);
    if (!bond) {
        return Refuse(error, DONT_HAVE_MONSTER);
    }
    const int grade = GetMonsterRelationshipGrade(id);
    if (grade >= MAX_GRADE) {
        return Refuse(error, IS_MAX_GRADE);
    }
    if (bond->Count < GetNeedMaterialCountForMonsterRelationshipUpgrade(grade)) {
        return Refuse(error, NOT_ENOUGH_MATERIAL_COUNT);
    }
    if (!state.Items().CheckItemEnough(GameVariables::MonsterRelationshipUpgradeCostId,
                                       GetMonsterRelationshipUpgradeCost(id))) {
        return Refuse(error, NOT_ENOUGH_COST);
    }
    return Allow(error);
}

bool MonsterRelationshipRules::UpgradeMonsterRelationship(int64_t id,
                                                          CanUpgradeMonsterRelationErrorType& error) {
    if (!CanUpgradeMonsterRelationship(id, error)) {
        return false;
    }

    // Paid before the grade rises, because the cost is worked out from the current grade; the
    // other way round would charge one grade more.
    state.Items().UseItem(GameVariables::MonsterRelationshipUpgradeCostId,
                          GetMonsterRelationshipUpgradeCost(id), LogSourceType::monster_relationship);
    UserMonsterRelationshipData& bond = *GetMonsterRelationshipData(id);
    // The clamped grade is kept in a local, so the copies taken and the new grade start from the
    // same value. At grade 2 with 30 spares, 25 are taken, 5 stay and the grade becomes 3.
    const int grade = GetMonsterRelationshipGrade(id);
    bond.Count -= GetNeedMaterialCountForMonsterRelationshipUpgrade(grade);
    bond.Grade = grade + 1;
    services.Save(LocalSaveDataType::MONSTER_RELATIONSHIP);
    UpdateMonsterRelationshipStat();
    return true;
}

void MonsterRelationshipRules::ShowUpgradeMonsterRelationshipErrorNotice(
    CanUpgradeMonsterRelationErrorType error) const {
    using enum CanUpgradeMonsterRelationErrorType;

    // An undefined value is logged but does not end the call; the notice is still asked for, with
    // the unexpected error text as its fallback.
    if (!IsDefined(error)) {
        DebugWrapper::LogErrorFormat("{0}은 정의되지 않은 타입", static_cast<int>(error));
    }
    ShowErrorNotice(services, error,
                    {
                        {DONT_HAVE_MONSTER, NO_MONSTER_TEXT},
                        {IS_MAX_GRADE, MAX_GRADE_TEXT},
                        {NOT_ENOUGH_COST, UPGRADE_NO_COST_TEXT},
                        {NOT_ENOUGH_MATERIAL_COUNT, UPGRADE_NO_MATERIAL_TEXT},
                        {TABLE_ERROR, UPGRADE_TABLE_ERROR_TEXT},
                        {UNKOWN_ERROR, UNKNOWN_ERROR_TEXT},
                    },
                    UNEXPECTED_ERROR_TEXT);
}

int MonsterRelationshipRules::GetNeedMaterialCountForMonsterRelationshipCompose() {
    return COPIES_PER_COMPOSE;
}

// The result tells whether the id has a row, and isLast carries the answer. The top tier is
// scanned once and kept until the records are replaced.
bool MonsterRelationshipRules::IsLastMonsterRelationshipId(int64_t id, bool& isLast) const {
    isLast = false;
    if (maxMonsterRelationshipTier == 0) {
        for (const MonsterRelationshipInfoData& row : TableManager::MonsterRelationshipInfoTable().Values()) {
            maxMonsterRelationshipTier = std::max(maxMonsterRelationshipTier, row.Tier);
        }
    }

    const MonsterRelationshipInfoData* row = RowOf(id);
    if (!row) {
        return false;
    }
    isLast = row->Tier == maxMonsterRelationshipTier && row->Order == ORDERS;
    return true;
}

// False has two meanings that nextId tells apart: 0 for an id without a row, and the id itself for
// the last bond. Otherwise 2001 leads to 2002, and the last order of tier 2 leads to 3001. The
// next id is computed, not looked up, so tiers and orders must run without gaps.
bool MonsterRelationshipRules::GetNextMonsterRelationshipId(int64_t id, int64_t& nextId) const {
    bool isLast = false;
    if (!IsLastMonsterRelationshipId(id, isLast)) {
        nextId = 0;
        return false;
    }
    if (isLast) {
        nextId = id;
        return false;
    }

    const MonsterRelationshipInfoData& row = *RowOf(id);
    nextId = row.Order < ORDERS ? GetMonsterRelationshipId(row.Tier, row.Order + 1)
                                : GetMonsterRelationshipId(row.Tier + 1, 1);
    return true;
}

// Works from spares alone, with no currency check, unlike an upgrade. Passing guarantees a row
// that is not the last and at least one full set of spares, which Compose builds on.
bool MonsterRelationshipRules::CanComposeMonsterRelationship(
    int64_t id, CanComposeMonsterRelationErrorType& error) const {
    using enum CanComposeMonsterRelationErrorType;

    const UserMonsterRelationshipData* bond = GetMonsterRelationshipData(id);
    if (!bond) {
        return Refuse(error, DONT_HAVE_MONSTER);
    }
    if (bond->Grade < MAX_GRADE) {
        return Refuse(error, IS_NOT_MAX_GRADE);
    }
    if (bond->Count < COPIES_PER_COMPOSE) {
        return Refuse(error, NOT_ENOUGH_MATERIAL_COUNT);
    }
    bool isLast = false;
    if (!IsLastMonsterRelationshipId(id, isLast)) {
        return Refuse(error, TABLE_ERROR);
    }
    if (isLast) {
        return Refuse(error, IS_LAST_MONSTER);
    }
    return Allow(error);
}

bool MonsterRelationshipRules::ComposeMonsterRelationship(int64_t id, int64_t& nextId,
                                                          CanComposeMonsterRelationErrorType& error) {
    return Compose(id, ONE_COMPOSE, nextId, error);
}

// Turns sets of 5 spares into copies of the next bond, up to mostComposes sets. With 17 spares,
// EVERY_COMPOSE makes 3 copies and leaves 2, while ONE_COMPOSE makes 1 and leaves 12. On a refusal
// nextId stays 0.
bool MonsterRelationshipRules::Compose(int64_t id, int mostComposes, int64_t& nextId,
                                       CanComposeMonsterRelationErrorType& error) {
    nextId = 0;
    if (!CanComposeMonsterRelationship(id, error)) {
        return false;
    }
    int64_t next = 0;
    if (!GetNextMonsterRelationshipId(id, next)) {
        return Refuse(error, CanComposeMonsterRelationErrorType::UNKNOWN_ERROR);
    }

    nextId = next;
    UserMonsterRelationshipData& spares = *GetMonsterRelationshipData(id);
    const int composes = std::min(mostComposes, spares.Count / COPIES_PER_COMPOSE);
    // Taken off before AddCopies, which saves the same records and may insert a new one; the
    // reference is not used after that call.
    spares.Count -= composes * COPIES_PER_COMPOSE;
    AddCopies(nextId, composes);
    services.Save(LocalSaveDataType::MONSTER_RELATIONSHIP);
    return true;
}

// Goes through the table once, in its own order. When the next bond comes later in it and is also
// at the top grade, copies just made can compose again: 25 spares make 5, and those 5 make 1 of
// the bond after. The list names every bond made on the way, even if its copies were then used up.
std::vector<int64_t> MonsterRelationshipRules::ComposeAllMonsterRelationships() {
    std::vector<int64_t> made;
    for (const MonsterRelationshipInfoData& row : TableManager::MonsterRelationshipInfoTable().Values()) {
        // Composing is certain, so all the spares of a bond compose in one step.
        int64_t nextId = 0;
        CanComposeMonsterRelationErrorType error{};
        if (Compose(row.Id, EVERY_COMPOSE, nextId, error) && std::ranges::find(made, nextId) == made.end()) {
            made.push_back(nextId);
        }
    }
    return made;
}

void MonsterRelationshipRules::ShowComposeMonsterRelationshipErrorNotice(
    CanComposeMonsterRelationErrorType error) const {
    using enum CanComposeMonsterRelationErrorType;

    if (!IsDefined(error)) {
        DebugWrapper::LogErrorFormat("{0} 이 정의되지 않은 타입", static_cast<int>(error));
    }
    ShowErrorNotice(services, error,
                    {
                        {DONT_HAVE_MONSTER, NO_MONSTER_TEXT},
                        {NOT_ENOUGH_MATERIAL_COUNT, COMPOSE_NO_MATERIAL_TEXT},
                        {IS_NOT_MAX_GRADE, NOT_MAX_GRADE_TEXT},
                        {IS_LAST_MONSTER, LAST_MONSTER_TEXT},
                        {TABLE_ERROR, COMPOSE_TABLE_ERROR_TEXT},
                        {UNKNOWN_ERROR, UNKNOWN_ERROR_TEXT},
                    },
                    UNEXPECTED_ERROR_TEXT);
}

}  // namespace ember
