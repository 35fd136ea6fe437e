/*
 * Runs chains of equipment, one for each type, in which a piece must reach the last upgrade before
 * the next one opens. A type's record holds the order of the current piece, its upgrade, and
 * enchant levels by piece id; earlier pieces are inferred from that order as held and fully
 * upgraded. Upgrading pays, rolls and may open the next piece, while enchanting needs a fully
 * upgraded piece and looks at the chain before it. Costs come from the backend's rows or from
 * local formulas, as UsesServerCosts decides. A change ends by rebuilding the shared stat map and
 * saving.
 */
#include "player/rules/special_equipment/SpecialEquipmentRules.h"

#include <algorithm>
#include <cmath>

#include "core/log/DebugWrapper.h"
#include "engine/base/Random.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Refusals.h"
#include "player/rules/items/ItemRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

constexpr int64_t MATERIAL = GameVariables::SpecialEquipmentUpgradeMaterialId;
constexpr int64_t ENCHANT_MATERIAL = GameVariables::SpecialEquipmentEnchantMaterialId;
constexpr int64_t GOLD = GameVariables::SpecialEquipmentUpgradeCostId;
constexpr int MAX_UPGRADE = GameVariables::MaxSpecialEquipmentUpgradeLevel;
constexpr int MAX_ENCHANT = GameVariables::MaxSpecialEquipmentEnchantLevel;

/// A saved enchant level past the last reads as the last, for its stat and for the type's count alike.
int EnchantWithin(int saved) {
    return std::clamp(saved, 0, MAX_ENCHANT);
}

constexpr int CERTAIN_CHANCE = 100;
constexpr int LAST_SAFE_UPGRADE = 5;
constexpr int CHANCE_AT_ZERO = 175;
constexpr int CHANCE_LOST_PER_UPGRADE = 15;
constexpr double ACQUIRE_BONUS_PER_GRADE = 2.5;
constexpr double ACQUIRE_BONUS_BASE = 2.5;

// The costs that a snapshot reckons for itself.
constexpr int GRADES_PER_MATERIAL = 3;
constexpr int ORDERS_PER_GRADE = 8;
constexpr int TYPES_PER_STEP = 2;
constexpr int64_t GOLD_PER_GRADE = 10'000'000;
constexpr int64_t GOLD_PER_TYPE_STEP = 20'000'000;
// The local enchant cost when the grade or the level lies outside the table.
constexpr int OUTSIDE_ENCHANT_TABLE = 1000;

constexpr int ENCHANT_TABLE_SIZE = 10;
constexpr int ENCHANTED_GRADES = 6;

constexpr TextId UPGRADE_NOT_HELD_TEXT{10745};
constexpr TextId UPGRADE_MAX_TEXT{9758};
constexpr TextId UPGRADE_NO_MATERIAL_TEXT{10543};
constexpr TextId UPGRADE_NO_GOLD_TEXT{10790};
constexpr TextId ENCHANT_NOT_HELD_TEXT{10655};
constexpr TextId ENCHANT_NOT_MAX_UPGRADE_TEXT{10191};
constexpr TextId ENCHANT_MAX_TEXT{9574};
constexpr TextId ENCHANT_CONDITION_TEXT{10557};
constexpr TextId ENCHANT_TABLE_TEXT{9813};

using EnchantTable = std::array<std::array<int, ENCHANT_TABLE_SIZE>, ENCHANT_TABLE_SIZE>;

/// The base of the enchant material, by grade and enchant level: each grade's own run of sums.
constexpr EnchantTable MakeEnchantTable() {
    EnchantTable table{};
    // Grade 1 runs 1, 2, 3, 5, 8 and grade 2 runs 2, 3, 5, 8, 13. Rows 0 and 7 to 9 are not filled
    // and keep their zeros.
    for (int grade = 1; grade <= ENCHANTED_GRADES; ++grade) {
        table[grade][0] = grade;
        table[grade][1] = grade + 1;
        for (int level = 2; level < ENCHANT_TABLE_SIZE; ++level) {
            table[grade][level] = table[grade][level - 2] + table[grade][level - 1];
        }
    }
    return table;
}

constexpr EnchantTable ENCHANT_BASES = MakeEnchantTable();

// Tells an index outside the ten by ten table, which gives nothing, from a value inside it. The
// check has to come before the arrays are read.
std::optional<int> EnchantBase(int grade, int level) {
    const auto isInside = [](int index) { return index >= 0 && index < ENCHANT_TABLE_SIZE; };
    if (!isInside(grade) || !isInside(level)) {
        return std::nullopt;
    }
    return ENCHANT_BASES[grade][level];
}

const SpecialEquipmentInfoData* RowOf(int64_t id) {
    return TableManager::SpecialEquipmentInfoTable().GetValue(id);
}

const std::vector<const SpecialEquipmentInfoData*>* RowsOfType(SpecialEquipmentType type) {
    return TableManager::CachedSpecialEquipmentInfoTable().GetValue(type);
}

/// The rows of the pieces acquired so far.
std::vector<const SpecialEquipmentInfoData*> AcquiredRows(SpecialEquipmentType type,
                                                          const UserSpecialEquipmentInfoData& record) {
    std::vector<const SpecialEquipmentInfoData*> acquired;
    if (const auto* rows = RowsOfType(type)) {
        for (const SpecialEquipmentInfoData* row : *rows) {
            // The rows have to be in ascending order, since the walk stops at the first piece
            // beyond the current one. A current order of 3 gives pieces 1, 2 and 3.
            if (record.CurEquipmentOrder < row->Order) {
                break;
            }
            acquired.push_back(row);
        }
    }
    return acquired;
}

// A started unit is charged in full: 3.33 becomes 4.
Decimal CeilingOf(float value) {
    return Decimal(static_cast<int64_t>(std::ceil(value)));
}

// A zero divisor in a backend row would make the cost infinite or not a number, and turning that
// into an integer is undefined. Divisors below 1 therefore count as 1.
float DivisorOf(float value) {
    return std::max(value, 1.0f);
}

}  // namespace

SpecialEquipmentRules& PlayerState::SpecialEquipment() {
    return Rule<SpecialEquipmentRules>();
}

// The id is narrowed to int to match the column that it is compared with.
const vantel::SpecialEquipmentEnchantCostData* SpecialEquipmentRules::GetSpecialEquipmentEnchantCostDataById(
    int64_t id) {
    return SharedData().specialEquipmentEnchantCostData.Find(
        &vantel::SpecialEquipmentEnchantCostData::targetSpecialEquipmentId, static_cast<int>(id));
}

// An empty table gives null, because there is no row to clamp the index to.
const vantel::SpecialRelicCostData* SpecialEquipmentRules::GetSpecialRelicCostDataById(int64_t index) {
    const auto& rows = SharedData().specialRelicCostData;
    return rows.empty() ? nullptr : &rows.Clamped(index);
}

// A type without a record has no piece yet, so its first one asks for nothing. After that the end
// of the chain is tested before the upgrade, so a player on the last piece is told that all are
// acquired even while it can still be upgraded.
bool SpecialEquipmentRules::CanAddNewSpecialEquipment(SpecialEquipmentType type,
                                                      CanAddSpecialEquipmentErrorType& error) const {
    using enum CanAddSpecialEquipmentErrorType;

    const auto* rows = RowsOfType(type);
    if (!rows) {
        return Refuse(error, TABLE_ERROR);
    }
    const UserSpecialEquipmentInfoData* record = GetSpecialEquipmentData(type);
    if (!record) {
        return Allow(error);
    }
    if (record->CurEquipmentOrder >= static_cast<int>(rows->size())) {
        return Refuse(error, ACQUIRE_ALL_EQUIPMENT);
    }
    if (record->CurEquipmentUpgrade < MAX_UPGRADE) {
        return Refuse(error, NOT_MAX_LEVEL_PREV_EQUIPMENT);
    }
    return Allow(error);
}

bool SpecialEquipmentRules::AddNewSpecialEquipment(SpecialEquipmentType type,
                                                   CanAddSpecialEquipmentErrorType& error) {
    if (!CanAddNewSpecialEquipment(type, error)) {
        return false;
    }

    UserSpecialEquipmentInfoData* record = GetSpecialEquipmentData(type);
    // The first piece has order 1; later ones follow the current order by one.
    const int order = record ? record->CurEquipmentOrder + 1 : 1;
    const auto& rows = *RowsOfType(type);
    // The count tested before does not prove that the next order exists, since a gap in the table
    // would leave it without a row. Looking for it before touching the record keeps the chain from
    // pointing at no piece.
    if (std::ranges::none_of(rows,
                             [&](const SpecialEquipmentInfoData* row) { return row->Order == order; })) {
        return Refuse(error, CanAddSpecialEquipmentErrorType::UNKONW_ERROR);
    }

    if (!record) {
        record = &records.specialEquipmentMap.Add(type, {.CurType = type});
    }
    record->CurEquipmentOrder = order;
    // The stored upgrade belongs to the new piece from here on. The piece before it needs no
    // stored value, since an order below the current one reads as fully upgraded. Enchant levels
    // are kept by id and are not reset.
    record->CurEquipmentUpgrade = 0;
    UpdateSpecialEquipmentStat();
    SaveSpecialEquipment();
    return true;
}

UserSpecialEquipmentInfoData* SpecialEquipmentRules::GetSpecialEquipmentData(
    SpecialEquipmentType type) const {
    return records.specialEquipmentMap.Find(type);
}

// Earlier pieces count as held too: a current order of 3 covers orders 1 to 3.
bool SpecialEquipmentRules::HasSpecialEquipment(int64_t id) const {
    const SpecialEquipmentInfoData* row = RowOf(id);
    const UserSpecialEquipmentInfoData* record = row ? GetSpecialEquipmentData(row->Type) : nullptr;
    return record && record->CurEquipmentOrder >= row->Order;
}

// A piece that is not held reads as 0, the same as a held one without upgrades, so callers that
// must tell them apart ask HasSpecialEquipment first. In a chain at order 3 with upgrade 4, piece
// 2 reads as MAX_UPGRADE and piece 3 as 4.
int SpecialEquipmentRules::GetSpecialEquipmentUpgradeValue(int64_t id) const {
    if (!HasSpecialEquipment(id)) {
        return 0;
    }
    const SpecialEquipmentInfoData& row = *RowOf(id);
    const UserSpecialEquipmentInfoData& record = *GetSpecialEquipmentData(row.Type);
    // A save may hold any upgrade; only those that a piece can reach count.
    return row.Order < record.CurEquipmentOrder ? MAX_UPGRADE
                                                : std::clamp(record.CurEquipmentUpgrade, 0, MAX_UPGRADE);
}

int SpecialEquipmentRules::GetAcquiredSpecialEquipmentCount(SpecialEquipmentType type) const {
    const UserSpecialEquipmentInfoData* record = GetSpecialEquipmentData(type);
    // A save may hold any order; only the pieces that the chain has can be held.
    return record ? std::clamp(record->CurEquipmentOrder, 0, GetTotalSpecialEquipmentCount(type)) : 0;
}

int SpecialEquipmentRules::GetTotalSpecialEquipmentCount(SpecialEquipmentType type) {
    const auto* rows = RowsOfType(type);
    return rows ? static_cast<int>(rows->size()) : 0;
}

bool SpecialEquipmentRules::IsCompletedSpecialEquipment(SpecialEquipmentType type) const {
    const UserSpecialEquipmentInfoData* record = GetSpecialEquipmentData(type);
    // The rows are checked by themselves because a type without rows has a total of 0, which any
    // saved order from 0 up would reach.
    return record && RowsOfType(type) && record->CurEquipmentOrder >= GetTotalSpecialEquipmentCount(type) &&
           record->CurEquipmentUpgrade >= MAX_UPGRADE;
}

// The price of one attempt, which depends on the piece and not on its upgrade level. Without a row
// the largest decimal serves as a price that cannot be met.
Decimal SpecialEquipmentRules::GetSpecialEquipmentUpgradeMaterialCount(int64_t id) const {
    const SpecialEquipmentInfoData* row = RowOf(id);
    if (!row) {
        return Decimal::MaxValue();
    }
    if (!UsesServerCosts()) {
        // The division drops its remainder: grades 0 to 2 need 1, grades 3 to 5 need 2, and grade
        // 7 needs 3.
        return row->Grade / GRADES_PER_MATERIAL + 1;
    }

    // A piece that the backend gives no price can never be paid for.
    const auto* cost = GetSpecialEquipmentEnchantCostDataById(id);
    if (!cost) {
        return Decimal::MaxValue();
    }
    // With a base of 1 and a divisor of 3, grade 7 gives 1 + 2.33, rounded up to 4, where the
    // local formula gives 3.
    return CeilingOf(cost->anvilBaseAmount +
                     static_cast<float>(row->Grade) / DivisorOf(cost->anvilGradeDivValue));
}

// Gold is reckoned from grade, type and order. Like the material, it stays the same for all
// upgrades of a piece.
Decimal SpecialEquipmentRules::GetSpecialEquipmentUpgradeCostValue(int64_t id) const {
    const SpecialEquipmentInfoData* row = RowOf(id);
    if (!row) {
        return Decimal::MaxValue();
    }
    const int type = static_cast<int>(row->Type);
    if (!UsesServerCosts()) {
        // Both divisions drop their remainders before the multiplication. Grade 3, order 10 and
        // type 3 give (3 + 1) * 10,000,000 + 1 * 20,000,000 = 60,000,000; with order 7 it would be
        // 50,000,000.
        return Decimal(row->Grade + row->Order / ORDERS_PER_GRADE) * GOLD_PER_GRADE +
               Decimal(type / TYPES_PER_STEP) * GOLD_PER_TYPE_STEP;
    }

    const auto* cost = GetSpecialEquipmentEnchantCostDataById(id);
    if (!cost) {
        return Decimal::MaxValue();
    }
    const float byGrade = cost->goldGradeMultipleValue * static_cast<float>(row->Grade);
    const float byType =
        cost->goldTypeMultilpleValue * (static_cast<float>(type) / DivisorOf(cost->goldTypeDivValue));
    const float byOrder =
        cost->goldOrderMultipleValue * (static_cast<float>(row->Order) / DivisorOf(cost->goldOrderDivValue));
    // The three parts are rounded up once, as a sum: 1.4, 0.4 and 0.4 cost 3, where rounding them
    // one by one would cost 4.
    return CeilingOf(byGrade + byType + byOrder);
}

int SpecialEquipmentRules::GetUpgradeSpecialEquipmentChance(int64_t id) const {
    // A saved upgrade counts only up to the last one.
    const int upgrade = std::min(GetSpecialEquipmentUpgradeValue(id), MAX_UPGRADE);
    // Past upgrade 5 the chance is 175 - 15 * upgrade: 85 at 6, 70 at 7, and 0 from 12 on, where
    // the formula would turn negative. At 5 the formula gives exactly 100, so it joins the certain
    // range without a jump.
    return upgrade <= LAST_SAFE_UPGRADE ? CERTAIN_CHANCE
                                        : std::max(CHANCE_AT_ZERO - CHANCE_LOST_PER_UPGRADE * upgrade, 0);
}

// Also true for a piece that is not held, whose upgrade reads as 0, so holding it has to be asked
// separately.
bool SpecialEquipmentRules::CanUpgradeSpecialEquipmentSafe(int64_t id) const {
    return GetUpgradeSpecialEquipmentChance(id) == CERTAIN_CHANCE;
}

// Only the current piece of a chain can pass, because earlier ones read as fully upgraded and stop
// at MAX_LEVEL. When both material and gold are short, the material is what gets reported.
bool SpecialEquipmentRules::CanUpgradeSpecialEquipment(int64_t id,
                                                       CanUpgradeSpecialEquipmentErrorType& error) const {
    using enum CanUpgradeSpecialEquipmentErrorType;

    if (!HasSpecialEquipment(id)) {
        return Refuse(error, DONT_HAVE_SPECIAL_EQUIPMENT);
    }
    if (GetSpecialEquipmentUpgradeValue(id) >= MAX_UPGRADE) {
        return Refuse(error, MAX_LEVEL);
    }
    if (!state.Items().CheckItemEnough(MATERIAL, GetSpecialEquipmentUpgradeMaterialCount(id))) {
        return Refuse(error, NOT_ENOUGH_MATERIAL);
    }
    if (!state.Items().CheckItemEnough(GOLD, GetSpecialEquipmentUpgradeCostValue(id))) {
        return Refuse(error, NOT_ENOUGH_COST);
    }
    return Allow(error);
}

// The return value tells whether an attempt was made, and isSuccess whether the roll went well. A
// failed roll costs as much as a successful one and takes one upgrade back.
bool SpecialEquipmentRules::UpgradeSpecialEquipment(int64_t id, bool& isSuccess,
                                                    CanUpgradeSpecialEquipmentErrorType& error) {
    isSuccess = false;
    if (!CanUpgradeSpecialEquipment(id, error)) {
        return false;
    }
    const SpecialEquipmentInfoData* row = RowOf(id);
    if (!row) {
        return Refuse(error, CanUpgradeSpecialEquipmentErrorType::TABLE_ERROR);
    }
    UserSpecialEquipmentInfoData* record = GetSpecialEquipmentData(row->Type);
    if (!record) {
        return Refuse(error, CanUpgradeSpecialEquipmentErrorType::UNKNOWN_ERROR);
    }

    // The chance is read before the record changes, so it belongs to the upgrade being attempted.
    const int chance = GetUpgradeSpecialEquipmentChance(id);
    state.Items().UseItem(MATERIAL, GetSpecialEquipmentUpgradeMaterialCount(id),
                          LogSourceType::special_equipment);
    state.Items().UseItem(GOLD, GetSpecialEquipmentUpgradeCostValue(id), LogSourceType::special_equipment);

    // With a chance of 85, a roll of 84 succeeds and a roll of 85 fails.
    isSuccess = Random::Range(0, CERTAIN_CHANCE) < chance;
    // Taken from the clamped reading and not from the record, so the new value counts on from
    // within the range, whatever the save held.
    const int upgrade = GetSpecialEquipmentUpgradeValue(id);
    if (isSuccess) {
        record->CurEquipmentUpgrade = upgrade + 1;
        CanAddSpecialEquipmentErrorType addError{};
        // Reaching the last upgrade opens the next piece, which moves the record on and sets its
        // upgrade to 0; this piece still reads as full, being earlier in the chain. At the end of
        // the chain a refusal is expected, so it stays in addError and does not reach the caller.
        if (record->CurEquipmentUpgrade >= MAX_UPGRADE && CanAddNewSpecialEquipment(row->Type, addError)) {
            AddNewSpecialEquipment(row->Type, addError);
        }
    } else {
        // Upgrades up to 5 carry a chance of 100, so losses begin at 6: a failed roll at 7 leaves
        // 6.
        record->CurEquipmentUpgrade = std::max(upgrade - 1, 0);
    }
    UpdateSpecialEquipmentStat();
    SaveSpecialEquipment();
    return true;
}

void SpecialEquipmentRules::ShowUpgradeSpecialEquipmentErrorNotice(
    CanUpgradeSpecialEquipmentErrorType error) const {
    using enum CanUpgradeSpecialEquipmentErrorType;

    switch (error) {
        case NONE:
            return;
        case DONT_HAVE_SPECIAL_EQUIPMENT:
            return services.ShowNotice(UPGRADE_NOT_HELD_TEXT);
        case MAX_LEVEL:
            return services.ShowNotice(UPGRADE_MAX_TEXT);
        case NOT_ENOUGH_MATERIAL:
            return services.ShowNotice(UPGRADE_NO_MATERIAL_TEXT);
        case NOT_ENOUGH_COST:
            return services.ShowNotice(UPGRADE_NO_GOLD_TEXT);
        case TABLE_ERROR:
            return services.ShowNotice(TABLE_ERROR_TEXT);
        case UNKNOWN_ERROR:
            return services.ShowNotice(UNKNOWN_ERROR_TEXT);
    }
    // Reached only by a value that no case covers, since the cases all return. It is logged
    // without a notice to the player.
    DebugWrapper::LogErrorFormat("{0} 은 정의 되지 않은 타입", static_cast<int>(error));
}

// Looks at the record of the piece's type without asking whether the piece itself is held. An id
// without a saved level reads as 0.
int SpecialEquipmentRules::GetSpecialEquipmentEnchantLevel(int64_t id) const {
    const SpecialEquipmentInfoData* row = RowOf(id);
    const UserSpecialEquipmentInfoData* record = row ? GetSpecialEquipmentData(row->Type) : nullptr;
    return record ? EnchantWithin(record->EnchantMap.ValueOr(id)) : 0;
}

bool SpecialEquipmentRules::IsMaxSpecialEquipmentEnchantLevel(int64_t id) const {
    return GetSpecialEquipmentEnchantLevel(id) >= MAX_ENCHANT;
}

// The price of the step from the current enchant level to the next, so it has to be read before
// the level changes.
Decimal SpecialEquipmentRules::GetNeedEnchantSpecialEquipmentMaterialCount(int64_t id) const {
    const SpecialEquipmentInfoData* row = RowOf(id);
    if (!row) {
        return Decimal::MaxValue();
    }
    // Grade 2 at level 3 has a base of 8, the fourth number of the run 2, 3, 5, 8.
    const std::optional<int> base = EnchantBase(row->Grade, GetSpecialEquipmentEnchantLevel(id));
    if (!UsesServerCosts()) {
        return base.value_or(OUTSIDE_ENCHANT_TABLE);
    }

    const auto* cost = GetSpecialEquipmentEnchantCostDataById(id);
    if (!cost || !base) {
        return Decimal::MaxValue();
    }
    // With a table base of 8, a base value of 2, a multiple of 1.5 and a final 1, the cost is (8 +
    // 2) * 1.5 + 1 = 16.
    const float stick = static_cast<float>(*base) + cost->magicStickBaseValue;
    return CeilingOf(stick * cost->magicStickMultipleValue + cost->magicStickFinalAddValue);
}

// Types form a sequence by their numbers, and a type after the first asks for enchant levels
// gathered in the type just before it. Type 0 has none before it, so it is open from the start.
bool SpecialEquipmentRules::IsSpeicalEquipmentEnchantConditionActivated(int64_t id) const {
    const SpecialEquipmentInfoData* row = RowOf(id);
    if (!row) {
        return false;
    }
    const int type = static_cast<int>(row->Type);
    if (type == 0) {
        return true;
    }
    return GetSpecialEquipmentTotalEnchantCount(static_cast<SpecialEquipmentType>(type - 1)) >=
           GetSpecialEquipmentEnchantConditionCount(id);
}

int SpecialEquipmentRules::GetSpecialEquipmentEnchantConditionCount(int64_t id) {
    const SpecialEquipmentInfoData* row = RowOf(id);
    const int type = row ? static_cast<int>(row->Type) : 0;
    if (type == 0) {
        return 0;
    }
    // The requirement is capped at what the previous chain can give, or a short chain could never
    // meet it. With two pieces there, the most is 2 * MAX_ENCHANT. A chain without rows gives 0,
    // and so asks for nothing.
    const int chainLevels =
        GetTotalSpecialEquipmentCount(static_cast<SpecialEquipmentType>(type - 1)) * MAX_ENCHANT;
    return std::min(ENCHANT_CONDITION_COUNT, chainLevels);
}

int SpecialEquipmentRules::GetSpecialEquipmentTotalEnchantCount(SpecialEquipmentType type) const {
    const UserSpecialEquipmentInfoData* record = GetSpecialEquipmentData(type);
    int total = 0;
    if (record) {
        // A saved record may name any piece: only those of this chain count toward the next one.
        for (const auto& [id, level] : record->EnchantMap) {
            const SpecialEquipmentInfoData* row = RowOf(id);
            // Levels are clamped one by one, so a single overlarge saved level cannot make up for
            // pieces that were not enchanted.
            total += row && row->Type == type ? EnchantWithin(level) : 0;
        }
    }
    return total;
}

// Earlier pieces read as fully upgraded, so they can be enchanted as well as a current piece at
// its last upgrade. The highest enchant level is tested before the material, so a finished piece
// is not reported as short of material for a step that does not exist.
bool SpecialEquipmentRules::CanEnchantSpecialEquipment(int64_t id,
                                                       CanEnchantSpecialEquipmentErrorType& error) const {
    using enum CanEnchantSpecialEquipmentErrorType;

    if (!HasSpecialEquipment(id)) {
        return Refuse(error, DONT_HAVE_SPECIAL_EQUIPMENT);
    }
    if (GetSpecialEquipmentUpgradeValue(id) < MAX_UPGRADE) {
        return Refuse(error, IS_NOT_MAX_UPGRADE_LEVEL);
    }
    if (IsMaxSpecialEquipmentEnchantLevel(id)) {
        return Refuse(error, IS_MAX_ENCHANT_LEVEL);
    }
    if (!state.Items().CheckItemEnough(ENCHANT_MATERIAL, GetNeedEnchantSpecialEquipmentMaterialCount(id))) {
        return Refuse(error, NOT_ENOUGH_MATERIAL);
    }
    if (!IsSpeicalEquipmentEnchantConditionActivated(id)) {
        return Refuse(error, IS_NOT_ACHIEVED_CONDITION);
    }
    return Allow(error);
}

bool SpecialEquipmentRules::EnchantSpecialEquipment(int64_t id, CanEnchantSpecialEquipmentErrorType& error) {
    using enum CanEnchantSpecialEquipmentErrorType;

    if (!CanEnchantSpecialEquipment(id, error)) {
        return false;
    }
    const SpecialEquipmentInfoData* row = RowOf(id);
    if (!row) {
        return Refuse(error, TABLE_ERROR);
    }
    UserSpecialEquipmentInfoData* record = GetSpecialEquipmentData(row->Type);
    // Kept from before the level rises, since the same call afterwards would give the price of the
    // step after this one.
    const Decimal material = GetNeedEnchantSpecialEquipmentMaterialCount(id);
    // The record is tested first, so nothing is spent without one to write to. A payment that
    // fails leaves the enchant level as it was.
    if (!record || !state.Items().UseItem(ENCHANT_MATERIAL, material, LogSourceType::special_equipment)) {
        return Refuse(error, UNKNOWN_ERROR);
    }

    // From the level that was paid for: a saved level below none would take the material and stay at none.
    record->EnchantMap.Set(id, GetSpecialEquipmentEnchantLevel(id) + 1);
    UpdateSpecialEquipmentStat();
    SaveSpecialEquipment();
    return true;
}

void SpecialEquipmentRules::ShowEnchantSpecialEquipemntErrorNotice(CanEnchantSpecialEquipmentErrorType error,
                                                                   int64_t id) const {
    using enum CanEnchantSpecialEquipmentErrorType;

    switch (error) {
        case NONE:
            return;
        case DONT_HAVE_SPECIAL_EQUIPMENT:
            return services.ShowNotice(ENCHANT_NOT_HELD_TEXT);
        case IS_NOT_MAX_UPGRADE_LEVEL:
            return services.ShowNotice(ENCHANT_NOT_MAX_UPGRADE_TEXT);
        case IS_MAX_ENCHANT_LEVEL:
            return services.ShowNotice(ENCHANT_MAX_TEXT);
        case NOT_ENOUGH_MATERIAL:
            return services.ShowLackOfResourceNotice(ENCHANT_MATERIAL);
        case IS_NOT_ACHIEVED_CONDITION:
            // The text takes the number of levels asked of the previous chain, which is why the
            // method needs the piece's id.
            return services.ShowNotice(ENCHANT_CONDITION_TEXT, GetSpecialEquipmentEnchantConditionCount(id));
        case TABLE_ERROR:
            return services.ShowNotice(ENCHANT_TABLE_TEXT);
        case UNKNOWN_ERROR:
            return services.ShowNotice(UNKNOWN_ERROR_TEXT);
    }
    DebugWrapper::LogErrorFormat("{0} 에러타입이 정의되지 않아 notice를 띄울 수 없음",
                                 static_cast<int>(error));
    services.ShowNotice(UNDEFINED_ERROR_TEXT);
}

StatData SpecialEquipmentRules::GetSpecialEquipmentStatData(int64_t id) const {
    return GetSpecialEquipmentStatData(id, GetSpecialEquipmentUpgradeValue(id));
}

StatData SpecialEquipmentRules::GetSpecialEquipmentStatData(int64_t id, int upgrade) {
    const SpecialEquipmentInfoData* row = RowOf(id);
    if (!row) {
        return {};
    }
    // With a value of 100 and a step of 12, upgrade 5 gives 160. The growth is cut off at zero, so
    // a negative upgrade or step leaves the base value.
    return StatData(row->StatType, row->StatValue + std::max(0.0, row->AddStatValue * upgrade));
}

// The stat type is fixed here and not read from the row, and the value does not grow with
// upgrades.
StatData SpecialEquipmentRules::GetSpecialEquipmentBonusStatData(int64_t id) {
    const SpecialEquipmentInfoData* row = RowOf(id);
    return row ? StatData(StatType::MOD_NORMAL_ATTACK_SKILL_DMG, row->BonusStatValue) : StatData{};
}

// The bonus counts pieces by grade, whatever their upgrades: 5 for grade 1 and 7.5 for grade 2, so
// pieces of grades 1, 1 and 2 give 17.5. Without a record it is 0.
StatData SpecialEquipmentRules::GetSpecialEquipmentAcquireStat(SpecialEquipmentType type) const {
    const UserSpecialEquipmentInfoData* record = GetSpecialEquipmentData(type);
    double bonus = 0;
    if (record) {
        for (const SpecialEquipmentInfoData* row : AcquiredRows(type, *record)) {
            bonus += row->Grade * ACQUIRE_BONUS_PER_GRADE + ACQUIRE_BONUS_BASE;
        }
    }
    return StatData(StatType::FINAL_DMG, bonus);
}

StatData SpecialEquipmentRules::GetSpecialEquipmentEnchantStatData(int64_t id, int enchantLevel) {
    const SpecialEquipmentInfoData* row = RowOf(id);
    if (!row) {
        return {};
    }

    // The row has six values, so MAX_ENCHANT must not go beyond 6, or the index below would run
    // past the array.
    const double values[] = {row->EnchantStatValue1, row->EnchantStatValue2, row->EnchantStatValue3,
                             row->EnchantStatValue4, row->EnchantStatValue5, row->EnchantStatValue6};
    // Level 0 counts as undefined here and is logged, so a caller whose piece may not be enchanted
    // yet should test the level first, as UpdateSpecialEquipmentStat does.
    if (enchantLevel < 1 || enchantLevel > MAX_ENCHANT) {
        DebugWrapper::LogErrorFormat("{0}는 정의되지 않은 수치이므로 스탯이 얼마인지 알 수 없음",
                                     enchantLevel);
        return StatData(row->EnchantStatType, 0);
    }
    return StatData(row->EnchantStatType, values[enchantLevel - 1]);
}

// Clears the shared map and rebuilds it from the records, so a repeated call counts no piece
// twice. It must follow a change of order, upgrade or enchant level for the totals to show it.
void SpecialEquipmentRules::UpdateSpecialEquipmentStat() {
    StatMap& stats = state.StatsOf(StatSource::SPECIAL_EQUIPMENT);
    stats.Clear();
    for (const auto& [type, record] : records.specialEquipmentMap) {
        for (const SpecialEquipmentInfoData* row : AcquiredRows(type, record)) {
            // Pieces before the current one go in at full upgrade, so opening a new piece adds to
            // their stats and does not replace them.
            stats.Add(GetSpecialEquipmentStatData(row->Id, GetSpecialEquipmentUpgradeValue(row->Id)));
            stats.Add(GetSpecialEquipmentBonusStatData(row->Id));
            if (const int enchant = GetSpecialEquipmentEnchantLevel(row->Id); enchant > 0) {
                stats.Add(GetSpecialEquipmentEnchantStatData(row->Id, enchant));
            }
        }
        // Added once for the type and outside the loop over its rows, because the sum already
        // covers the acquired pieces.
        stats.Add(GetSpecialEquipmentAcquireStat(type));
    }
}

// Reads the totals of the last rebuild and works out nothing itself.
double SpecialEquipmentRules::GetSpecialEquipmentStatValue(StatType type) const {
    return state.StatsOf(StatSource::SPECIAL_EQUIPMENT)[type];
}

void SpecialEquipmentRules::SaveSpecialEquipment() {
    services.Save(LocalSaveDataType::SPECIAL_EQUIPMENT);
}

}  // namespace ember
