/*
 * Keeps the soldiers that a player owns, the equipment in their two slots and their soul stones,
 * and turns these into stats. Changes to a soldier or a slot go into the records first, then
 * UpdateSoldierTotalStat rebuilds the SOLDIER stat source from them, and then the records are
 * saved. A piece of equipment gives a soldier only the stats of that soldier's six applied types,
 * scaled by how many stones of the matching grade are held. Separately, two caches answer how much
 * battle power a piece would give a soldier. They build on the player's stats without the
 * soldiers' part, and OnRecordsReplaced empties them.
 */
#include "player/rules/soldiers/SoldierRules.h"

#include <algorithm>
#include <array>

#include "core/log/DebugWrapper.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Refusals.h"
#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/stats/BattlePower.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/SoldierRows.h"

namespace ember {
namespace {

constexpr int64_t IDS_PER_SOLDIER = 1000;
// Stones of grades 1 to 6 pair with a soldier's six applied stats, so this has to be at least
// APPLIED_STATS: GetSoldierEquipmentStatApplied reads its grade counts up to that index.
constexpr int TOP_GRADE = 6;
// The length of the list that GetSoldierApplyStatTypeList makes for a known soldier; the loop over
// the shares indexes that list without a further check.
constexpr int APPLIED_STATS = 6;

/// Each stone of a grade passes on this share; all four of a grade add a tenth on top.
constexpr double SHARE_PER_STONE = 0.25;
constexpr int STONES_FOR_BONUS = 4;
constexpr double BONUS_SHARE = 0.1;

/// A soldier opens when its predecessor lacks no more than this many of its stones, which are those of the
/// top grade.
constexpr int TOP_GRADE_STONES = 4;

constexpr TextId NO_EQUIPMENT_TEXT{10636};
constexpr TextId ALREADY_EQUIPPED_TEXT{10525};
constexpr TextId WRONG_PART_TEXT{9954};
constexpr TextId EQUIP_UNKNOWN_ERROR_TEXT{9782};
constexpr TextId SOLDIER_TABLE_ERROR_TEXT{9760};

const SoldierInfoData* RowOf(int64_t soldierId) {
    return TableManager::SoldierInfoTable().GetValue(soldierId);
}

const SoulStoneInfoData* StoneRowOf(int64_t soulStoneId) {
    return TableManager::SoulStoneInfoTable().GetValue(soulStoneId);
}

/// Whether the stone is one of the soldier's own: a damaged save can list another soldier's stones, which
/// count for neither.
bool IsStoneOf(const SoulStoneInfoData& stone, int64_t soldierId) {
    return stone.SoldierId == soldierId;
}

const std::vector<const SoulStoneInfoData*>* StonesOf(int64_t soldierId) {
    return TableManager::CachedSoulStoneInfoTable().GetValue(soldierId);
}

// Takes null, so that the result of an equipment lookup can be passed straight in; null comes back
// for a missing piece as well as for a missing row.
const ItemInfoData* PieceRowOf(const UserEquipmentInfo* piece) {
    return piece ? TableManager::ItemInfoTable().GetValue(piece->ItemId) : nullptr;
}

/// The key in the soldier's slot for pieces of that kind; 0 when it has none for them.
int64_t SlotKeyOf(const UserSoldierInfoData& soldier, const SoldierInfoData& row, ItemType kind) {
    // The left slot belongs to ItemType1 and the right one to ItemType2. EquipSoldierEquipment
    // fills them by the same rule, and the two must stay in step or a worn piece would not be
    // found here.
    if (kind == row.ItemType1) {
        return soldier.LeftEquipmentDBKey;
    }
    return kind == row.ItemType2 ? soldier.RightEquipmentDBKey : 0;
}

}  // namespace

SoldierRules& PlayerState::Soldiers() {
    return Rule<SoldierRules>();
}

// Both caches were worked out from the former records, and their keys alone would not show that
// the values behind them have changed.
void SoldierRules::OnRecordsReplaced() {
    equipBaseStatBySoldier.Clear();
    equipFinalPowerBySoldierCacheMap.Clear();
}

// Walks the table in order and stops at the first soldier that may not open, so soldiers open
// strictly one after another. Rows for soldiers already owned pass through the same test, and
// AddSoldier leaves those as they are.
void SoldierRules::OpenNewSoldier() {
    // The soldier whose id equals the number of rows is held back: with 12 rows, the walk ends at
    // id 12 even if soldier 11 has the stones.
    const int64_t neverOpenedId = TableManager::SoldierInfoTable().Count();
    int64_t previousId = 0;
    for (const SoldierInfoData& row : TableManager::SoldierInfoTable().Values()) {
        // The default soldier is not opened here, but it starts the chain as the predecessor of
        // the next row. If it is not owned, that next row fails and nothing opens.
        if (row.Id == GameVariables::DefaultSoldierId) {
            previousId = row.Id;
            continue;
        }
        const bool opens = row.Id != neverOpenedId && HasSoldier(previousId) && row.IsShow &&
                           HasAllLegendSoulstone(previousId);
        if (!opens) {
            return;
        }
        AddSoldier(row.Id);
        previousId = row.Id;
    }
}

// Can be called again for an owned soldier: the existing record is returned untouched, with no
// rebuild and no save.
UserSoldierInfoData& SoldierRules::AddSoldier(int64_t soldierId) {
    if (UserSoldierInfoData* soldier = records.soldierInfoMap.Find(soldierId)) {
        return *soldier;
    }

    records.soldierInfoMap.Add(soldierId, {.Id = soldierId});
    UpdateSoldierTotalStat();
    services.Save(LocalSaveDataType::SOLDIER);
    return records.soldierInfoMap.At(soldierId);
}

bool SoldierRules::HasSoldier(int64_t soldierId) const {
    return records.soldierInfoMap.Contains(soldierId);
}

// Meant for soldiers that should be owned, as a miss is logged as an error; HasSoldier asks the
// same question quietly.
UserSoldierInfoData* SoldierRules::GetSoldierData(int64_t soldierId) const {
    UserSoldierInfoData* soldier = records.soldierInfoMap.Find(soldierId);
    if (!soldier) {
        DebugWrapper::LogErrorFormat("{0}는 소지하고 있지 않은 용병", soldierId);
    }
    return soldier;
}

// The first check that fails decides the error. A piece must be free of the boss dolls, the
// player's own equipment and all soldiers, including the one it is meant for. Whether the soldier
// is owned is not checked here but in EquipSoldierEquipment.
bool SoldierRules::CanEquipSoldierEquipment(int64_t soldierId, int64_t dbKey,
                                            CanEquipSoldierEquipmentErrorType& error) const {
    using enum CanEquipSoldierEquipmentErrorType;

    const UserEquipmentInfo* equipment = state.Equipment().GetEquipment(dbKey);
    if (!equipment) {
        return Refuse(error, DONT_HAVE_EQUIPMENT);
    }
    if (state.BossDollEquipment().IsEquippedBossDollEquipment(dbKey) ||
        state.Equipment().IsEquippedEquipment(dbKey) || IsEquippedSolderEquipment(dbKey)) {
        return Refuse(error, IS_ALREADY_EQUIPPED);
    }
    const SoldierInfoData* row = RowOf(soldierId);
    const ItemInfoData* item = TableManager::ItemInfoTable().GetValue(equipment->ItemId);
    if (!row || !item) {
        return Refuse(error, TABLE_ERROR);
    }
    if (item->Type != row->ItemType1 && item->Type != row->ItemType2) {
        return Refuse(error, IS_NOT_SOLDIER_EQUIPMENT_PART);
    }
    return Allow(error);
}

bool SoldierRules::EquipSoldierEquipment(int64_t soldierId, int64_t dbKey,
                                         CanEquipSoldierEquipmentErrorType& error) {
    if (!CanEquipSoldierEquipment(soldierId, dbKey, error)) {
        return false;
    }
    UserSoldierInfoData* soldier = records.soldierInfoMap.Find(soldierId);
    // A soldier that has a table row but is not owned passes the check above and is refused here.
    if (!soldier) {
        return Refuse(error, CanEquipSoldierEquipmentErrorType::UNKOWN_ERROR);
    }

    // Neither the row nor the item needs a null test: the check above succeeds only when both were
    // found.
    const SoldierInfoData& row = *RowOf(soldierId);
    const ItemType part = TableManager::ItemInfoTable()[state.Equipment().GetEquipment(dbKey)->ItemId].Type;
    int64_t& slot = part == row.ItemType1 ? soldier->LeftEquipmentDBKey : soldier->RightEquipmentDBKey;
    // Empties the slot through the usual path, which does nothing for an empty slot. The new key
    // is written afterwards, and only then are the stats rebuilt, since the rebuild reads the
    // slots.
    UnequipSoldierEquipment(slot);
    slot = dbKey;
    UpdateSoldierTotalStat();
    services.Save(LocalSaveDataType::SOLDIER);
    return true;
}

void SoldierRules::ShowEquipSoldierEquipmentErrorNotice(CanEquipSoldierEquipmentErrorType error) const {
    using enum CanEquipSoldierEquipmentErrorType;

    // An undefined value is logged, yet the notice call still follows, with UNDEFINED_ERROR_TEXT
    // handed over beside the table of known texts.
    if (!IsDefined(error)) {
        DebugWrapper::LogErrorFormat("{0} 은 정의되지 않은 타입", static_cast<int>(error));
    }
    ShowErrorNotice(services, error,
                    {
                        {DONT_HAVE_EQUIPMENT, NO_EQUIPMENT_TEXT},
                        {IS_ALREADY_EQUIPPED, ALREADY_EQUIPPED_TEXT},
                        {IS_NOT_SOLDIER_EQUIPMENT_PART, WRONG_PART_TEXT},
                        {UNKOWN_ERROR, EQUIP_UNKNOWN_ERROR_TEXT},
                        {TABLE_ERROR, SOLDIER_TABLE_ERROR_TEXT},
                    },
                    UNDEFINED_ERROR_TEXT);
}

bool SoldierRules::UnequipSoldierEquipment(int64_t dbKey) {
    // 0 marks an empty slot; without this test it would match the first soldier with a free slot
    // and report success.
    if (dbKey == 0 || !state.Equipment().GetEquipment(dbKey)) {
        return false;
    }

    for (UserSoldierInfoData& soldier : records.soldierInfoMap | std::views::values) {
        // Stops at the first slot that holds the key, which is enough because
        // CanEquipSoldierEquipment refuses a piece that a soldier already wears.
        int64_t* slot = soldier.LeftEquipmentDBKey == dbKey    ? &soldier.LeftEquipmentDBKey
                        : soldier.RightEquipmentDBKey == dbKey ? &soldier.RightEquipmentDBKey
                                                               : nullptr;
        if (slot) {
            *slot = 0;
            UpdateSoldierTotalStat();
            services.Save(LocalSaveDataType::SOLDIER);
            return true;
        }
    }
    return false;
}

bool SoldierRules::IsEquippedSolderEquipment(int64_t dbKey) const {
    return std::ranges::any_of(records.soldierInfoMap.Keys(), [&](int64_t soldierId) {
        return IsEquippedSolderEquipment(soldierId, dbKey);
    });
}

bool SoldierRules::IsEquippedSolderEquipment(int64_t soldierId, int64_t dbKey) const {
    const UserSoldierInfoData* soldier = records.soldierInfoMap.Find(soldierId);
    // Without the test for 0, an empty slot would make key 0 look equipped.
    return dbKey != 0 && soldier &&
           (soldier->LeftEquipmentDBKey == dbKey || soldier->RightEquipmentDBKey == dbKey);
}

// Collects the pieces worn by soldiers other than those listed; an empty list leaves nobody out.
// Empty slots add nothing.
std::set<int64_t> SoldierRules::GetEquippedSoldierEquipmentDBKeySet(
    std::span<const int64_t> leftOutSoldierIds) const {
    std::set<int64_t> keys;
    for (const auto& [soldierId, soldier] : records.soldierInfoMap) {
        if (std::ranges::find(leftOutSoldierIds, soldierId) != leftOutSoldierIds.end()) {
            continue;
        }
        for (const int64_t key : {soldier.LeftEquipmentDBKey, soldier.RightEquipmentDBKey}) {
            if (key > 0) {
                keys.insert(key);
            }
        }
    }
    return keys;
}

// The order matters: the entry at position 0 is scaled by the stones of grade 1, position 1 by
// grade 2, and so on. An unknown soldier gives an empty list.
std::vector<StatType> SoldierRules::GetSoldierApplyStatTypeList(int64_t soldierId) {
    const SoldierInfoData* row = RowOf(soldierId);
    if (!row) {
        return {};
    }
    return {row->StatType1, row->StatType2, row->StatType3, row->StatType4, row->StatType5, row->StatType6};
}

// Settles which soldier gets the stats when the records list one piece for several: the first in
// map order whose slot for that kind of piece holds it. A key in the slot for the other kind does
// not count.
const UserSoldierInfoData* SoldierRules::CountingSoldierOf(int64_t dbKey) const {
    const ItemInfoData* piece = PieceRowOf(state.Equipment().GetEquipment(dbKey));
    if (!piece) {
        return nullptr;
    }
    for (const UserSoldierInfoData& soldier : records.soldierInfoMap | std::views::values) {
        const SoldierInfoData* row = RowOf(soldier.Id);
        if (row && SlotKeyOf(soldier, *row, piece->Type) == dbKey) {
            return &soldier;
        }
    }
    return nullptr;
}

// The soldier must be the record inside soldierInfoMap, not a copy, because it is compared by
// address with the result of CountingSoldierOf; a copy would get no stats at all.
OrderedMap<StatType, double> SoldierRules::EquipmentStatsOf(const UserSoldierInfoData& soldier) const {
    const SoldierInfoData* row = RowOf(soldier.Id);
    if (!row) {
        return {};
    }
    const std::vector<StatType> applied = GetSoldierApplyStatTypeList(soldier.Id);
    OrderedMap<StatType, double> sums;
    for (const ItemType kind : {row->ItemType1, row->ItemType2}) {
        const int64_t key = SlotKeyOf(soldier, *row, kind);
        const UserEquipmentInfo* equipment = key >= 1 ? state.Equipment().GetEquipment(key) : nullptr;
        const ItemInfoData* piece = PieceRowOf(equipment);
        // A piece counts only if it exists, fits the slot it lies in, counts for this soldier
        // rather than an earlier one, and is not reported as counted before by the boss doll
        // rules.
        const bool counts = piece && piece->Type == kind && CountingSoldierOf(key) == &soldier &&
                            !state.BossDollEquipment().IsCountedBefore(EquipmentContentsType::SOLDIER, key);
        if (!counts) {
            continue;
        }
        for (const auto& [type, value] :
             state.BossDollEquipment().GetEquipmentTotalStatMap(key, equipment->Upgrade)) {
            if (std::ranges::find(applied, type) != applied.end()) {
                sums[type] += value;
            }
        }
    }
    return sums;
}

// Gives one entry per applied stat, including those worth 0. If the pieces add up to 200 for the
// first stat, three stones of grade 1 pass on 0.75 of it, which is 150, with no bonus. A fourth
// makes the ratio 1, so the value is 200 and the bonus 20.
std::vector<SoldierEquipmentStat> SoldierRules::GetSoldierEquipmentStatApplied(int64_t soldierId) const {
    const UserSoldierInfoData* soldier = records.soldierInfoMap.Find(soldierId);
    if (!RowOf(soldierId) || !soldier) {
        return {};
    }

    std::array<int, TOP_GRADE + 1> stonesOfGrade{};
    // Goes by the different stones held, not by their counts, so spare copies of a stone do not
    // raise the share.
    for (const int64_t stoneId : soldier->SoulStoneCountMap.Keys()) {
        const SoulStoneInfoData* stone = StoneRowOf(stoneId);
        if (!stone) {
            // One stone without a table row drops the equipment shares of the whole soldier; the
            // stats of its known stones are still added in UpdateSoldierTotalStat.
            return {};
        }
        if (IsStoneOf(*stone, soldierId) && stone->Grade >= 0 && stone->Grade <= TOP_GRADE) {
            ++stonesOfGrade[stone->Grade];
        }
    }

    const OrderedMap<StatType, double> sums = EquipmentStatsOf(*soldier);
    const std::vector<StatType> applied = GetSoldierApplyStatTypeList(soldierId);
    std::vector<SoldierEquipmentStat> stats;
    for (int index = 0; index < APPLIED_STATS; ++index) {
        const int stones = stonesOfGrade[index + 1];
        const double ratio = SHARE_PER_STONE * stones;
        const double value = ratio * sums.ValueOr(applied[index]);
        const double bonus = stones == STONES_FOR_BONUS ? BONUS_SHARE * value : 0;
        stats.push_back({soldierId, applied[index], value, ratio, bonus});
    }
    return stats;
}

// Rebuilds the source from nothing instead of adjusting it, so it can be called repeatedly and
// must run after the records have changed. Clearing comes before the lock test, so locked contents
// leave the stats empty rather than stale.
void SoldierRules::UpdateSoldierTotalStat() {
    StatMap& stats = state.StatsOf(StatSource::SOLDIER);
    stats.Clear();
    if (state.Contents().IsLockedContents(ContentsLockType::SOLDIER, false)) {
        return;
    }

    for (const auto& [soldierId, soldier] : records.soldierInfoMap) {
        for (const SoldierEquipmentStat& share : GetSoldierEquipmentStatApplied(soldierId)) {
            if (share.StatValue > 0 || share.BonusStatValue > 0) {
                stats.Add(share.StatType, share.StatValue + share.BonusStatValue);
            }
        }
        // A stone's own two stats are added in full, once per different stone, whether or not the
        // soldier wears any equipment.
        for (const int64_t stoneId : soldier.SoulStoneCountMap.Keys()) {
            const SoulStoneInfoData* stone = StoneRowOf(stoneId);
            if (stone && IsStoneOf(*stone, soldierId)) {
                stats.Add(stone->StatType1, stone->StatValue1);
                stats.Add(stone->StatType2, stone->StatValue2);
            }
        }
    }
}

double SoldierRules::GetSoldierStatValue(StatType type) const {
    return state.StatsOf(StatSource::SOLDIER)[type];
}

const StatMap& SoldierRules::BaseStatsFor(int64_t soldierId) {
    if (const StatMap* base = equipBaseStatBySoldier.Find(soldierId)) {
        return *base;
    }

    StatMap base = state.TotalStats().GetUserOriginalStatMap();
    // Takes out what all soldiers give at present, so that a piece is not measured on top of the
    // ones already worn.
    base -= state.StatsOf(StatSource::SOLDIER);
    return equipBaseStatBySoldier.Add(soldierId, base);
}

// Gives the battle power with this piece as the only soldier equipment. Its applied stats count in
// full, without the stone shares, so the result serves to compare pieces and is not what equipping
// would add.
double SoldierRules::GetEquipPowerBySoldier(int64_t soldierId, int64_t dbKey, int upgrade) {
    OrderedMap<int, double>& powers = equipFinalPowerBySoldierCacheMap[soldierId][dbKey];
    if (const double* power = powers.Find(upgrade)) {
        return *power;
    }

    const std::vector<StatType> applied = GetSoldierApplyStatTypeList(soldierId);
    // A copy, so that adding the piece's stats leaves the cached base unchanged for the next
    // piece.
    StatMap stats = BaseStatsFor(soldierId);
    for (const auto& [type, value] : state.BossDollEquipment().GetEquipmentTotalStatMap(dbKey, upgrade)) {
        if (std::ranges::find(applied, type) != applied.end()) {
            stats.Add(type, value);
        }
    }

    const double power = state.TotalStats().GetFinalPower(BattlePower::GetBattlePowerStatMap(stats));
    powers.Add(upgrade, power);
    return power;
}

// Drops the piece's cached powers for every soldier and at all upgrade levels; the cached base
// stats stay.
void SoldierRules::RemoveEquipmentPowerCache(int64_t dbKey) {
    for (auto& byKey : equipFinalPowerBySoldierCacheMap | std::views::values) {
        byKey.Remove(dbKey);
    }
}

int64_t SoldierRules::GetSoulStoneId(int64_t soldierId, int order) {
    // Stone 12 of soldier 3 has the id 3 * 1000 + 12 = 3012. An order of 1000 or more would run
    // into the ids of the next soldier.
    return soldierId * IDS_PER_SOLDIER + order;
}

bool SoldierRules::HasSoulStone(int64_t soulStoneId) const {
    const SoulStoneInfoData* stone = StoneRowOf(soulStoneId);
    const UserSoldierInfoData* soldier = stone ? records.soldierInfoMap.Find(stone->SoldierId) : nullptr;
    return soldier && soldier->SoulStoneCountMap.Contains(soulStoneId);
}

int SoldierRules::GetSoulStoneCount(int64_t soulStoneId) const {
    const SoulStoneInfoData* stone = StoneRowOf(soulStoneId);
    // The stone's row names its soldier, so the id alone is enough. An unknown stone, a soldier
    // not owned and a stone not held all give 0.
    const UserSoldierInfoData* soldier = stone ? records.soldierInfoMap.Find(stone->SoldierId) : nullptr;
    return soldier ? soldier->SoulStoneCountMap.ValueOr(soulStoneId) : 0;
}

OrderedMap<int64_t, int> SoldierRules::GetSoulstoneMap(int64_t soldierId) const {
    OrderedMap<int64_t, int> stones;
    if (const UserSoldierInfoData* soldier = records.soldierInfoMap.Find(soldierId)) {
        for (const auto& [stoneId, count] : soldier->SoulStoneCountMap) {
            stones.Add(stoneId, count);
        }
    }
    return stones;
}

// Stones of the top grade are left out of the count, so holding them cannot make up for a missing
// lower one.
bool SoldierRules::HasAllLegendSoulstone(int64_t soldierId) const {
    const UserSoldierInfoData* soldier = records.soldierInfoMap.Find(soldierId);
    const auto* stones = StonesOf(soldierId);
    if (!soldier || !stones) {
        return false;
    }

    const auto held = std::ranges::count_if(soldier->SoulStoneCountMap.Keys(), [&](int64_t stoneId) {
        const SoulStoneInfoData* stone = StoneRowOf(stoneId);
        return stone && IsStoneOf(*stone, soldierId) && stone->Grade < TOP_GRADE;
    });
    // Of 24 stones, 20 below the top grade are needed. The cast keeps the subtraction signed: with
    // only 3 stones the limit is -1, which is met at once, where an unsigned result would wrap to
    // a huge number.
    return held >= static_cast<int>(stones->size()) - TOP_GRADE_STONES;
}

bool SoldierRules::HasAllSoulstone(int64_t soldierId) const {
    const UserSoldierInfoData* soldier = records.soldierInfoMap.Find(soldierId);
    const auto* stones = StonesOf(soldierId);
    // Compares how many different stones are held with how many the table lists for the soldier;
    // the copies of each play no part.
    return soldier && stones && soldier->SoulStoneCountMap.size() == stones->size();
}

}  // namespace ember
