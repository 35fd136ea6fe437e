/*
 * Draws, composes and grants soul stones, and raises the trait level from which the board is
 * reckoned. Stones from summons and from composing alike enter through AddSoulStone, which tells
 * the soldier rules when a new stone becomes held; a summon's stones arrive only in the callback
 * of its payment. The board itself is not saved: a soldier's record holds one trait level, and the
 * grades, the price and the required stone are derived from it on demand. The trait totals live in
 * a shared stat map that UpdateSoldierTraitStat rebuilds, so it must run after a trait level
 * changes.
 */
#include "player/rules/soldiers/SoulStoneRules.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/log/DebugWrapper.h"
#include "core/math/Chance.h"
#include "engine/async/Callback.h"
#include "engine/base/Format.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Refusals.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/soldiers/SoldierRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/SoldierRows.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/NameTexts.h"

namespace ember {
namespace {

// A stone's id is its soldier's id times this plus its order, so soldier 3's stone of order 5 is
// 3005. Orders have to stay below 1000, or the ids of two soldiers would meet.
constexpr int64_t IDS_PER_SOLDIER = 1000;
/// What the backend hears of a summon paid in a currency that it counts.
constexpr const char* SUMMON_TAG_FORMAT = "SOUL_STONE_{0}";
constexpr int CELLS = GameVariables::DefaultSoldierTraitCount;
constexpr int TOP_GRADE = 6;
// One level for each cell at each grade: sixteen cells through six grades make 96.
constexpr int MAX_TRAIT_LEVEL = CELLS * TOP_GRADE;
constexpr int COPIES_PER_COMPOSE = GameVariables::ComposeSoulStoneMaterialCount;

/// Each pass of the board asks for one of the soldier's last six stones.
constexpr int STONES_FOR_PASSES = 6;

constexpr int SUMMON_PRICE_PER_SOLDIER = 100;
constexpr int SUMMON_BASE_PRICE = 1000;
constexpr int TRAIT_PRICE_PER_SOLDIER = 50;
constexpr int TRAIT_BASE_PRICE = 300;

/// The summon whose price decides whether a summon is worth showing.
constexpr int SHOWN_SUMMON_COUNT = 50;

/// The cells, in a spiral from the top left: 1 2 3 4 / 12 13 14 5 / 11 16 15 6 / 10 9 8 7. Its lines are
/// the four rows, the diagonal from the top right, and the four columns.
constexpr int FIRST_LINE = CELLS + 1;
constexpr std::array<std::array<int, 4>, 9> BINGO_LINES = {{
    {1, 2, 3, 4},
    {12, 13, 14, 5},
    {11, 16, 15, 6},
    {10, 9, 8, 7},
    {4, 14, 16, 10},
    {1, 12, 11, 10},
    {2, 13, 16, 9},
    {3, 14, 15, 8},
    {4, 5, 6, 7},
}};

constexpr TextId ZERO_COUNT_TEXT{9870};
constexpr TextId SUMMON_NO_SOLDIER_TEXT{10115};
constexpr TextId SUMMON_NO_COST_TEXT{9523};
constexpr TextId SOLDIER_TABLE_ERROR_TEXT{9760};
constexpr TextId LAST_STONE_TEXT{10811};
constexpr TextId COMPOSE_NO_SOLDIER_TEXT{9623};
constexpr TextId COMPOSE_NO_MATERIAL_TEXT{10363};
constexpr TextId COMPOSE_TABLE_ERROR_TEXT{9672};
constexpr TextId TRAIT_NO_SOLDIER_TEXT{9667};
constexpr TextId NEEDS_STONE_TEXT{10793};
constexpr TextId NEEDS_SOME_STONE_TEXT{11756};
constexpr TextId MAX_TRAIT_TEXT{10395};

const SoulStoneInfoData* StoneRowOf(int64_t soulStoneId) {
    return TableManager::SoulStoneInfoTable().GetValue(soulStoneId);
}

// Callers use these rows by position, for the draw and for the stone that a trait roll needs, so
// they have to come in ascending order. Null has to be checked for before use.
const std::vector<const SoulStoneInfoData*>* StonesOf(int64_t soldierId) {
    return TableManager::CachedSoulStoneInfoTable().GetValue(soldierId);
}

// Rolls go through the cells in order and then start over one grade higher, so a cell's grade
// follows from the level alone. With 16 cells, level 20 has rolled cells 1 to 4 twice: cell 4 gets
// (20 - 4) / 16 + 1 = 2, while cell 5 gets 15 / 16 + 1 = 1.
int GradeOfCell(int traitLevel, int cell, bool showDefault) {
    if (traitLevel < cell && !showDefault) {
        return 0;
    }
    // The floor at zero matters for the defaults: at level 0, cell 16 would otherwise come to -16
    // / 16 + 1 = 0 instead of 1.
    return std::max(traitLevel - cell, 0) / CELLS + 1;
}

/// The board's passes and prices count a saved level within the board: one below it would pay the player for
/// a roll, one far above it would wrap.
int BoardLevel(int traitLevel) {
    // A saved level of 200 counts as 96, and one of -3 as 0.
    return std::clamp(traitLevel, 0, MAX_TRAIT_LEVEL);
}

/// The stone's grade and name, in its grade's colour.
std::string StoneName(const SoulStoneInfoData& stone) {
    const std::string name =
        Format("<{0}> {1}", CommonUI::GetGradeString(stone.Grade), Localization::Dev(stone.Name));
    return CommonUI::AddColorToString(CommonUI::GetGradeColor(stone.Grade).ToHexRgba(), name);
}

}  // namespace

SoulStoneRules& PlayerState::SoulStones() {
    return Rule<SoulStoneRules>();
}

// The map entry itself marks the stone as held, and its number counts only the spares beyond that
// first copy. A first grant of 3 stores 2, and a later grant of 3 makes it 5. An entry at 0 is
// still a held stone.
bool SoulStoneRules::AddSoulStone(int64_t soulStoneId, int addCount) {
    const SoulStoneInfoData* stone = StoneRowOf(soulStoneId);
    // A stone missing from the table has no soldier to look up, so both failures end in the same
    // null.
    UserSoldierInfoData* soldier = stone ? state.Soldiers().GetSoldierData(stone->SoldierId) : nullptr;
    // No count may fall below the first copy.
    if (!soldier || addCount < 1) {
        return false;
    }

    if (int* spares = soldier->SoulStoneCountMap.Find(soulStoneId)) {
        // A save may hold spares near the most an int holds; more stones stop there.
        *spares =
            static_cast<int>(std::min<int64_t>(int64_t{*spares} + addCount, std::numeric_limits<int>::max()));
    } else {
        // Only a newly held stone can open a soldier or change the soldiers' stats, so added
        // spares skip both updates. The entry goes in first, so that both calls find the stone
        // held.
        soldier->SoulStoneCountMap.Add(soulStoneId, addCount - 1);
        state.Soldiers().OpenNewSoldier();
        state.Soldiers().UpdateSoldierTotalStat();
    }
    services.Save(LocalSaveDataType::SOLDIER);
    return true;
}

Decimal SoulStoneRules::GetGachaSoulStoneCostValueOnce(int64_t soldierId) {
    // Soldier 3 pays 3 * 100 + 1000 = 1300 for one summon.
    return Decimal(soldierId * SUMMON_PRICE_PER_SOLDIER + SUMMON_BASE_PRICE);
}

// The total goes back both through the cost parameter and as the return value. It is a plain
// multiple, with no discount for larger counts: fifty summons for soldier 3 come to 65000.
Decimal SoulStoneRules::GetGachaSoulStoneCostValue(int64_t soldierId, int count, int64_t& costId,
                                                   Decimal& cost) {
    costId = GameVariables::GachaSoulStoneCostId;
    cost = GetGachaSoulStoneCostValueOnce(soldierId) * count;
    return cost;
}

// Checks the soldier, the count and the price in that order, and reports the first that fails.
// Whether the soldier has any stones to draw is left to GachaSoulStone.
bool SoulStoneRules::CanGachaSoulStone(int64_t soldierId, int count,
                                       CanGachaSoulStoneErrorType& error) const {
    using enum CanGachaSoulStoneErrorType;

    if (!state.Soldiers().HasSoldier(soldierId)) {
        return Refuse(error, DONT_HAVE_SOLDIER);
    }
    if (count == 0) {
        return Refuse(error, IS_ZERO_COUNT);
    }
    int64_t costId = 0;
    Decimal cost;
    GetGachaSoulStoneCostValue(soldierId, count, costId, cost);
    if (!state.Items().CheckItemEnough(costId, cost)) {
        return Refuse(error, NOT_ENOUGH_COST);
    }
    return Allow(error);
}

// Collects the weights in the order of the soldier's stones, so an index drawn from them picks the
// stone at the same place in StonesOf. They are kept after the first use. The caller must have
// checked that StonesOf is not null, as it is dereferenced here.
const std::vector<int>& SoulStoneRules::ChancesOf(int64_t soldierId) {
    if (const std::vector<int>* chances = cachedGachaSoulstoneChanceMap.Find(soldierId)) {
        return *chances;
    }

    std::vector<int> chances;
    for (const SoulStoneInfoData* stone : *StonesOf(soldierId)) {
        chances.push_back(stone->Chance);
    }
    return cachedGachaSoulstoneChanceMap.Add(soldierId, std::move(chances));
}

// Draws all the stones first, then pays, and leaves the granting to the payment's callback. The
// result is already filled when this returns true, whether or not the callback has run by then.
bool SoulStoneRules::GachaSoulStone(int64_t soldierId, int count, OrderedMap<int64_t, int>& result,
                                    CanGachaSoulStoneErrorType& error, int64_t& costId) {
    costId = 0;
    result.Clear();
    // The stones are checked before ChancesOf dereferences them, and a negative count would make a
    // negative price.
    if (!CanGachaSoulStone(soldierId, count, error) || !StonesOf(soldierId) || count < 0) {
        return false;
    }
    // Weights that sum to nothing could draw no stone, so nothing is paid for.
    const std::vector<int>& chances = ChancesOf(soldierId);
    // This trial draw only asks whether an index comes back at all; its outcome is not used.
    if (Common::GetIndexOfChances(chances) < 0) {
        return Refuse(error, CanGachaSoulStoneErrorType::TABLE_ERROR);
    }

    Decimal cost;
    GetGachaSoulStoneCostValue(soldierId, count, costId, cost);
    const auto& stones = *StonesOf(soldierId);
    for (int draw = 0; draw < count; ++draw) {
        // Repeats of a stone pile up in one entry, so GrantDrawn can grant them together.
        ++result[stones[Common::GetIndexOfChances(chances)]->Id];
    }
    // The callback keeps its own copy of the draw, because the result belongs to the caller and
    // may be gone by the time the payment completes.
    const SpendOptions options{.tag = Format(SUMMON_TAG_FORMAT, soldierId),
                               .callback = Callback(this, [this, drawn = result] { GrantDrawn(drawn); })};
    state.Items().UseItem(costId, cost, LogSourceType::soldier, options);
    return true;
}

// Four copies of a stone not held before make it held with three spares, through a single call.
void SoulStoneRules::GrantDrawn(const OrderedMap<int64_t, int>& drawn) {
    for (const auto& [stoneId, copies] : drawn) {
        AddSoulStone(stoneId, copies);
    }
    services.Save(LocalSaveDataType::SOLDIER);
}

void SoulStoneRules::ShowGachaSoulstoneErrorNotice(CanGachaSoulStoneErrorType error) const {
    using enum CanGachaSoulStoneErrorType;

    if (!IsDefined(error)) {
        // An undefined value is logged and still goes on to the notice, where the fallback text
        // covers it.
        DebugWrapper::LogErrorFormat("{0}은 알 수 없는 에러타입입니다", static_cast<int>(error));
    }
    ShowErrorNotice(services, error,
                    {
                        {IS_ZERO_COUNT, ZERO_COUNT_TEXT},
                        {DONT_HAVE_SOLDIER, SUMMON_NO_SOLDIER_TEXT},
                        {NOT_ENOUGH_COST, SUMMON_NO_COST_TEXT},
                        {UNKOWN_ERROR, UNKNOWN_ERROR_TEXT},
                        {TABLE_ERROR, SOLDIER_TABLE_ERROR_TEXT},
                    },
                    UNDEFINED_ERROR_TEXT);
}

// The map has one entry for each held stone, even at zero spares, so a map as large as the table's
// list means that nothing new is left to draw. The price checked is that of fifty summons, so a
// player who could pay for only ten gets false.
bool SoulStoneRules::NeedGachaSoulstone(int64_t soldierId) const {
    if (!state.Soldiers().HasSoldier(soldierId)) {
        return false;
    }
    const UserSoldierInfoData* soldier = state.Soldiers().GetSoldierData(soldierId);
    const auto* stones = StonesOf(soldierId);
    if (!soldier || !stones || soldier->SoulStoneCountMap.size() >= stones->size()) {
        return false;
    }

    CanGachaSoulStoneErrorType error{};
    return CanGachaSoulStone(soldierId, SHOWN_SUMMON_COUNT, error);
}

// The test for the last stone compares its order with the number of rows, which holds only while
// orders run from 1 without gaps. It needs the table, so missing rows are refused first.
bool SoulStoneRules::CanComposeSoulStone(int64_t soldierId, int64_t soulStoneId, int materialCount,
                                         CanComposeSoulStoneErrorType& error) const {
    using enum CanComposeSoulStoneErrorType;

    const SoulStoneInfoData* stone = StoneRowOf(soulStoneId);
    const auto* stones = StonesOf(soldierId);
    if (!stone || !stones) {
        return Refuse(error, TABLE_ERROR);
    }
    if (stone->Order == static_cast<int>(stones->size())) {
        return Refuse(error, IS_LAST_SOULSTONE);
    }
    const UserSoldierInfoData* soldier = records.soldierInfoMap.Find(soldierId);
    if (!soldier) {
        return Refuse(error, DONT_HAVE_SOLDIER);
    }
    const int* spares = soldier->SoulStoneCountMap.Find(soulStoneId);
    // Only spares serve as material, so the held copy is left alone. With 12 spares, a count of 10
    // passes and 12 is refused as no multiple of five. Zero and negative multiples would pass the
    // remainder test, so they are ruled out by themselves.
    if (!spares || *spares < materialCount || materialCount <= 0 || materialCount % COPIES_PER_COMPOSE != 0) {
        return Refuse(error, NOT_ENOUGH_MATERIAL);
    }
    return Allow(error);
}

// The checks all come before the spending, so a refusal leaves the stones as they were and both
// results at zero.
bool SoulStoneRules::ComposeSoulStone(int64_t soldierId, int64_t soulStoneId, int materialCount,
                                      int64_t& resultId, int& resultCount,
                                      CanComposeSoulStoneErrorType& error) {
    using enum CanComposeSoulStoneErrorType;

    resultId = 0;
    resultCount = 0;
    if (!CanComposeSoulStone(soldierId, soulStoneId, materialCount, error)) {
        return false;
    }

    UserSoldierInfoData& soldier = records.soldierInfoMap.At(soldierId);
    // The next stone is reached through its id: soldier 3 and order 4 give 3005.
    const int64_t nextId = soldierId * IDS_PER_SOLDIER + StoneRowOf(soulStoneId)->Order + 1;
    if (!StoneRowOf(nextId)) {
        DebugWrapper::LogErrorFormat("{0} 는 존재하지 않는 용병입니다", nextId);
        return Refuse(error, TABLE_ERROR);
    }
    int& spares = soldier.SoulStoneCountMap.At(soulStoneId);
    if (spares - materialCount < 0) {
        DebugWrapper::LogError("소울석을 합성하는데 재료가 가진 것 보다 더 많이 소모될 가능 성이 있음");
        return Refuse(error, UNKOWN_ERROR);
    }

    // The spares go down before AddSoulStone runs, and the reference is not used afterwards, since
    // that call may add an entry to the same map.
    spares -= materialCount;
    resultId = nextId;
    resultCount = materialCount / COPIES_PER_COMPOSE;
    // Ten spares give two copies. If that stone is new, one copy makes it held and the other
    // becomes its first spare.
    AddSoulStone(resultId, resultCount);
    services.Save(LocalSaveDataType::SOLDIER);
    return true;
}

void SoulStoneRules::ShowComposeSoulstoneErrorNotice(CanComposeSoulStoneErrorType error) const {
    using enum CanComposeSoulStoneErrorType;

    if (!IsDefined(error)) {
        DebugWrapper::LogErrorFormat("{0} 은 정의되어있지 않아 출력할 수 없습니다", static_cast<int>(error));
    }
    ShowErrorNotice(services, error,
                    {
                        {IS_LAST_SOULSTONE, LAST_STONE_TEXT},
                        {DONT_HAVE_SOLDIER, COMPOSE_NO_SOLDIER_TEXT},
                        {NOT_ENOUGH_MATERIAL, COMPOSE_NO_MATERIAL_TEXT},
                        {UNKOWN_ERROR, UNKNOWN_ERROR_TEXT},
                        {TABLE_ERROR, COMPOSE_TABLE_ERROR_TEXT},
                    },
                    LAST_STONE_TEXT);
}

// A soldier without a record gets the level of a default record. The level comes back as saved, so
// the code that prices a roll or counts passes puts it through BoardLevel.
int SoulStoneRules::GetSoldierTraitLevel(int64_t soldierId) const {
    return records.soldierInfoMap.ValueOr(soldierId).TraitLevel;
}

bool SoulStoneRules::IsMaxSoldierTraitLevel(int64_t soldierId) const {
    return GetSoldierTraitLevel(soldierId) >= MAX_TRAIT_LEVEL;
}

// The price grows with the roll to come: soldier 2 at level 10 pays (2 * 50 + 300) * 11 = 4400.
Decimal SoulStoneRules::GetSoldierTraitCostValue(int64_t soldierId) const {
    return Decimal((soldierId * TRAIT_PRICE_PER_SOLDIER + TRAIT_BASE_PRICE) *
                   (BoardLevel(GetSoldierTraitLevel(soldierId)) + 1));
}

bool SoulStoneRules::GetNeedSoulstoneForSoldierTrait(int64_t soldierId, int64_t& soulStoneId) const {
    soulStoneId = 0;
    const auto* stones = StonesOf(soldierId);
    if (!stones || stones->empty()) {
        return false;
    }

    const int passes = BoardLevel(GetSoldierTraitLevel(soldierId)) / CELLS;
    const int count = static_cast<int>(stones->size());
    // With 24 stones, level 0 asks for position 18, and level 20, with one pass done, for position
    // 19. The clamp keeps a full board at the last stone, and keeps the position from going
    // negative for a soldier with fewer than six stones.
    const int position = std::clamp(count - STONES_FOR_PASSES + passes, 0, count - 1);
    soulStoneId = (*stones)[position]->Id;
    return true;
}

bool SoulStoneRules::CanAddSoldierTrait(int64_t soldierId, CanAddSoldierTraitErrorType& error) const {
    using enum CanAddSoldierTraitErrorType;

    if (!state.Soldiers().HasSoldier(soldierId)) {
        return Refuse(error, DONT_HAVE_SOLDIER);
    }
    // A full board has no next roll, so neither its price nor its stone can be what is missing.
    if (GetSoldierTraitLevel(soldierId) >= MAX_TRAIT_LEVEL) {
        return Refuse(error, IS_MAX_TRAIT_LEVEL);
    }
    if (!state.Items().CheckItemEnough(GameVariables::AddSoldierTraitCostId,
                                       GetSoldierTraitCostValue(soldierId))) {
        return Refuse(error, NOT_ENOUGH_COST);
    }
    int64_t neededId = 0;
    // A soldier without stones in the table is a table error, told apart from a stone that the
    // player merely lacks.
    if (!GetNeedSoulstoneForSoldierTrait(soldierId, neededId)) {
        return Refuse(error, TABLE_ERROR);
    }
    if (!state.Soldiers().HasSoulStone(neededId)) {
        return Refuse(error, DONT_HAVE_SOULSTONE);
    }
    return Allow(error);
}

bool SoulStoneRules::AddSoldierTrait(int64_t soldierId, CanAddSoldierTraitErrorType& error) {
    if (!CanAddSoldierTrait(soldierId, error)) {
        return false;
    }

    // The price is read from the current level, so it has to be taken before the level goes up.
    state.Items().UseItem(GameVariables::AddSoldierTraitCostId, GetSoldierTraitCostValue(soldierId),
                          LogSourceType::soldier_trait);
    int& level = records.soldierInfoMap.At(soldierId).TraitLevel;
    // A saved level below zero was priced as zero, so it has to rise from zero too and becomes 1.
    level = BoardLevel(level) + 1;
    // A roll can raise a line's grade along with its cell's, so the totals are rebuilt rather than
    // topped up by one trait.
    UpdateSoldierTraitStat();
    services.Save(LocalSaveDataType::SOLDIER);
    return true;
}

void SoulStoneRules::ShowAddSoldierTraitErrorNotice(int64_t soldierId,
                                                    CanAddSoldierTraitErrorType error) const {
    using enum CanAddSoldierTraitErrorType;

    if (!IsDefined(error)) {
        DebugWrapper::LogErrorFormat("{0}은 정의되지 않은 타입", static_cast<int>(error));
    }
    if (error == DONT_HAVE_SOULSTONE) {
        int64_t neededId = 0;
        // The stone is worked out again from the soldier's level, because the error value does not
        // say which one was missing.
        const SoulStoneInfoData* stone =
            GetNeedSoulstoneForSoldierTrait(soldierId, neededId) ? StoneRowOf(neededId) : nullptr;
        if (stone) {
            services.ShowNotice(NEEDS_STONE_TEXT, StoneName(*stone));
        } else {
            services.ShowNotice(NEEDS_SOME_STONE_TEXT);
        }
        return;
    }
    ShowErrorNotice(services, error,
                    {
                        {DONT_HAVE_SOLDIER, TRAIT_NO_SOLDIER_TEXT},
                        {NOT_ENOUGH_COST, LackOf{GameVariables::AddSoldierTraitCostId}},
                        {IS_MAX_TRAIT_LEVEL, MAX_TRAIT_TEXT},
                        {UNKNOWN_ERROR, UNKNOWN_ERROR_TEXT},
                        {TABLE_ERROR, TABLE_ERROR_TEXT},
                    },
                    UNDEFINED_ERROR_TEXT);
}

// The lines' keys follow on from the sixteen cells: 17 to 20 for the rows from the top, 21 for the
// diagonal and 22 to 25 for the columns.
void SoulStoneRules::FillBingoMap() {
    for (int line = 0; line < static_cast<int>(BINGO_LINES.size()); ++line) {
        cachedSoldierTraitBingoMap.Add(FIRST_LINE + line,
                                       {BINGO_LINES[line].begin(), BINGO_LINES[line].end()});
    }
}

SoulStoneRules::GradeMap SoulStoneRules::GetSoldierTraitGradeMap(int64_t soldierId, bool showDefault) {
    if (cachedSoldierTraitBingoMap.empty()) {
        FillBingoMap();
    }
    GradeMap grades;
    if (!state.Soldiers().HasSoldier(soldierId)) {
        return grades;
    }

    const int level = GetSoldierTraitLevel(soldierId);
    for (int cell = 1; cell <= CELLS; ++cell) {
        grades.Add(cell, GradeOfCell(level, cell, showDefault));
    }
    for (const auto& [line, cells] : cachedSoldierTraitBingoMap) {
        std::vector<int> ofCells;
        for (const int cell : cells) {
            ofCells.push_back(grades.At(cell));
        }
        grades.Add(line, GetSoldierTraitBingoGrade(ofCells));
    }
    return grades;
}

// The check for emptiness is required, since the minimum of an empty range is undefined.
int SoulStoneRules::GetSoldierTraitBingoGrade(std::span<const int> grades) {
    return grades.empty() ? 0 : std::ranges::min(grades);
}

// Empty until GetSoldierTraitGradeMap has run once, since that call fills it.
const OrderedMap<int, std::vector<int>>& SoulStoneRules::GetSoldierTraitBingoMap() const {
    return cachedSoldierTraitBingoMap;
}

// Values are summed by stat type, so two traits of one type share an entry. Cells not yet rolled
// have grade 0 here and add nothing.
OrderedMap<StatType, double> SoulStoneRules::GetSoldierTraitStatMap(int64_t soldierId) {
    OrderedMap<StatType, double> stats;
    const auto* traits = TableManager::CachedSoldierTraitInfoTable().GetValue(soldierId);
    if (!state.Soldiers().HasSoldier(soldierId) || !traits) {
        return stats;
    }

    for (const auto& [key, grade] : GetSoldierTraitGradeMap(soldierId, false)) {
        // A key is also the one-based place of its trait among the soldier's rows, so the rows
        // must list the cells' traits first and the lines' after them. Keys beyond the rows are
        // passed over.
        if (grade <= 0 || key > static_cast<int>(traits->size())) {
            continue;
        }
        const StatData stat = GetSoldierTraitStatData((*traits)[key - 1]->Id, grade);
        if (stat.Type != StatType::NONE && stat.Value != 0) {
            stats[stat.Type] += stat.Value;
        }
    }
    return stats;
}

StatData SoulStoneRules::GetSoldierTraitStatData(int64_t traitId, int grade) {
    const SoldierTraitInfoData* row = TableManager::SoldierTraitInfoTable().GetValue(traitId);
    if (!row || grade < 0 || grade > TOP_GRADE) {
        return {};
    }

    const std::array<double, TOP_GRADE> values = {row->StatValue1, row->StatValue2, row->StatValue3,
                                                  row->StatValue4, row->StatValue5, row->StatValue6};
    // Grade 0 reads the value of grade 1, and grade 6 the last; grades outside 0 to 6 have already
    // returned.
    return {row->StatType, values[std::max(grade, 1) - 1]};
}

// Rebuilds the totals from all the recorded soldiers instead of adding a difference, so running it
// twice gives the same result.
void SoulStoneRules::UpdateSoldierTraitStat() {
    StatMap& stats = state.StatsOf(StatSource::SOLDIER_TRAIT);
    stats.Clear();
    for (const int64_t soldierId : records.soldierInfoMap.Keys()) {
        for (const auto& [type, value] : GetSoldierTraitStatMap(soldierId)) {
            stats.Add(type, value);
        }
    }
}

// Gives the total as of the last UpdateSoldierTraitStat.
double SoulStoneRules::GetSoldierTraitStatValue(StatType type) const {
    return state.StatsOf(StatSource::SOLDIER_TRAIT)[type];
}

}  // namespace ember
