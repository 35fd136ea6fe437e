/*
 * Keeps the player's pieces of equipment from the moment they come until they go, and wears them
 * in the character's slots. The saved records are the shared state: pieces are stored by key, a
 * slot holds only a key, and type and grade are read from the item row at each lookup. Wearing and
 * taking off change the slot first and then rebuild the equipment stats from it, while removal
 * takes a piece off everywhere before its record goes. Powers worked out for single pieces are
 * kept beside the records and dropped when the records are replaced.
 */
#include "player/rules/equipment/EquipmentRules.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "core/math/Chance.h"
#include "core/options/OptionType.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/activity_log/ActivityLogRules.h"
#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/equipment/EquipmentServices.h"
#include "player/rules/events/EventLogRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/showcase/ShowcaseRules.h"
#include "player/rules/soldiers/SoldierRules.h"
#include "player/rules/stats/BattlePower.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/services/AnalyticsServices.h"
#include "player/stats/StatRebuild.h"
#include "tables/GameVariables.h"
#include "tables/ItemKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/MissionRows.h"

namespace ember {
namespace {

// The chances of a new piece's sockets, by index: 50 for none, 40 for one, 9 for two and 1 for
// three, which add up to 100.
constexpr auto SOCKET_COUNT_CHANCES = std::to_array<int>({50, 40, 9, 1});
// Each of these upgrades that a new piece has already reached gives it one more socket on top of
// the roll.
constexpr int SOCKET_OPEN_UPGRADES[] = {GameVariables::EquipmentSocketOpenUpgradeValue1,
                                        GameVariables::EquipmentSocketOpenUpgradeValue2,
                                        GameVariables::EquipmentSocketOpenUpgradeValue3};

/// Pieces above this grade are locked when they come, and that grade is announced.
constexpr int LOCKED_FROM_GRADE = 6;
constexpr int ANNOUNCED_GRADE = 6;
/// Putting on a piece above this grade counts for the new players' event.
constexpr int HERO_GRADE = 3;
// The upgrade that both training checks below ask of worn pieces.
constexpr int TRAINED_UPGRADE = 4;
// The worn map must hold at least this many entries before the check of all worn pieces can pass.
constexpr int ALL_SLOTS = 8;

constexpr const char* EQUIPMENT_USER_PROPERTIES[] = {"user_status_10", "user_status_13"};

using StatColumns = std::pair<double ItemInfoData::*, double ItemInfoData::*>;

/// The base and the per-upgrade column of each stat that a piece gives, in the order in which they are
/// listed.
const std::vector<std::pair<StatType, StatColumns>>& StatColumnsOfPieces() {
    using enum StatType;
    using Row = ItemInfoData;

    // Some stats read columns of another name, as ADD_HP reads the AddTime pair and HOLD_GRAB the
    // BlockNockback pair, so go by this table and not by the names. Each stat type stands here
    // once.
    static const std::vector<std::pair<StatType, StatColumns>> columns = {
        {ADD_STR, {&Row::BaseStr, &Row::AddStrUp}},
        {MOD_STR, {&Row::BaseModStr, &Row::AddModStr}},
        {ADD_DEX, {&Row::BaseDex, &Row::AddDexUp}},
        {ADD_LUK, {&Row::BaseLuk, &Row::AddLukUp}},
        {ADD_MIN_POWER, {&Row::BaseMinPower, &Row::MinPowerUp}},
        {ADD_MAX_POWER, {&Row::BaseMaxPower, &Row::MaxPowerUp}},
        {FINAL_SKILL_DAMAGE, {&Row::SkillDmg, &Row::AddSkillDmg}},
        {MOD_POWER, {&Row::BaseModPower, &Row::ModPowerUp}},
        {ADD_ACC, {&Row::BaseAcc, &Row::AccUp}},
        {ADD_HP, {&Row::BaseAddTime, &Row::AddTimeUp}},
        {MOD_HP, {&Row::BaseModTime, &Row::AddModTime}},
        {ADD_EVA, {&Row::BaseEva, &Row::EvaUp}},
        {CRI_CHANCE, {&Row::BaseCriChance, &Row::CriChanceUp}},
        {CRI_DMG, {&Row::BaseCriDmg, &Row::CriDmgUp}},
        {ATK_SPEED, {&Row::BaseAtkSpeed, &Row::AtkSpeedUp}},
        {MOVE_SPEED, {&Row::BaseMoveSpeed, &Row::MoveSpeedUp}},
        {HOLD_GRAB, {&Row::BaseBlockNockback, &Row::BlockNockbackUp}},
        {DOUBLE_CHANCE, {&Row::BaseDouble, &Row::AddDoubleUp}},
        {PENETRATION_CHANCE, {&Row::BasePenetrationChance, &Row::AddPenetrationChance}},
        {PENETRATION_DAMAGE, {&Row::BasePenetrationDmg, &Row::AddPenetrationDamage}},
        {ELEMENT_COUNTER_DAMAGE, {&Row::BaseElementCounterDamage, &Row::AddElementCounterDamage}},
    };
    return columns;
}

// Null when the table has no such item, which the callers test before they read a column.
const ItemInfoData* ItemRowOf(int64_t itemId) {
    return TableManager::ItemInfoTable().GetValue(itemId);
}

bool IsServerBox(ItemType type) {
    return type == ItemType::SERVER_RANDOM_BOX || type == ItemType::SERVER_FIXED_BOX;
}

// Negative when a comes first, positive when b does, and 0 for a tie, which leaves the decision to
// the next sort key. It needs only the less-than operator, so it serves flags, numbers and enums
// alike.
int Compare(auto a, auto b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

/// Those for which the test holds first, then the locked ones first.
int InUseAndLockedFirst(bool aInUse, bool bInUse, const UserEquipmentInfo& a, const UserEquipmentInfo& b) {
    // The flags are negated because false sorts before true: with a in use and b not, this
    // compares false with true and gives -1, so a comes first.
    if (const int byUse = Compare(!aInUse, !bInUse)) {
        return byUse;
    }
    return Compare(!a.IsLocked, !b.IsLocked);
}

// A piece whose item has no row sorts as grade 0.
int GradeOf(const UserEquipmentInfo& piece) {
    const ItemInfoData* row = ItemRowOf(piece.ItemId);
    return row ? row->Grade : 0;
}

// A piece whose item has no row sorts under the zero value of the enum.
ItemType TypeOf(const UserEquipmentInfo& piece) {
    const ItemInfoData* row = ItemRowOf(piece.ItemId);
    return row ? row->Type : ItemType{};
}

}  // namespace

EquipmentRules& PlayerState::Equipment() {
    return Rule<EquipmentRules>();
}

// Both were worked out from the records that have just been replaced. They go together, since each
// kept power was measured on top of that base.
void EquipmentRules::OnRecordsReplaced() {
    equipFinalPowerCacheMap.clear();
    equipBaseStat.reset();
}

UserEquipmentInfo* EquipmentRules::AddEquipment(int64_t itemId, int upgrade, LogSourceType source,
                                                bool isNewEvent) {
    const int64_t dbKey = state.Items().IncreaseSavedDBKey();
    if (records.equipmentMap.Contains(dbKey)) {
        DebugWrapper::LogError("같은 DBKey 를 가진 장비가 이미 존재합니다. " + std::to_string(dbKey));
        return nullptr;
    }

    AddEquipment(UserEquipmentInfo(dbKey, itemId, upgrade, RollSocketCount(upgrade)), source);
    // Looked up again because the overload returns without a word for an item that has no row. The
    // result is then null, and nothing is announced.
    UserEquipmentInfo* piece = GetEquipment(dbKey);
    if (piece && isNewEvent) {
        AnnounceNewPiece(*piece);
    }
    return piece;
}

// The index drawn from the chances is itself the number of sockets, 0 to 3. A draw of 1 for a
// piece that has reached two of the three opening upgrades ends at 1 + 2 = 3; the most is 6.
int EquipmentRules::RollSocketCount(int upgrade) const {
    int count = Common::GetIndexOfChances({SOCKET_COUNT_CHANCES.begin(), SOCKET_COUNT_CHANCES.end()});
    for (const int openUpgrade : SOCKET_OPEN_UPGRADES) {
        count += upgrade >= openUpgrade ? 1 : 0;
    }
    return count;
}

void EquipmentRules::AnnounceNewPiece(const UserEquipmentInfo& piece) const {
    const ItemInfoData* row = ItemRowOf(piece.ItemId);
    // The test is for the exact grade: a piece of grade 7 would be locked when it comes, but not
    // shown here.
    if (row && row->Grade == ANNOUNCED_GRADE) {
        services.Of<EquipmentServices>().ShowItemAcquisition(piece.ItemId);
    }
}

void EquipmentRules::AddEquipment(const UserEquipmentInfo& piece, LogSourceType source) {
    const ItemInfoData* row = ItemRowOf(piece.ItemId);
    // The worn map takes a key of 0 for an empty slot, so no piece may be stored under it.
    if (piece.ItemId == 0 || piece.DBKey == 0 || !row) {
        return;
    }
    if (records.equipmentMap.Contains(piece.DBKey)) {
        DebugWrapper::LogError("같은 DBKey 를 가진 장비가 이미 존재합니다. " + std::to_string(piece.DBKey));
        return;
    }

    UserEquipmentInfo& stored = records.equipmentMap.Add(piece.DBKey, piece);
    // The lock is only set here and not cleared, so a piece of a lower grade keeps the flag it
    // came with.
    if (row->Grade >= LOCKED_FROM_GRADE) {
        stored.IsLocked = true;
    }
    // The power is asked for by key, so this comes after the piece is stored. The result is
    // dropped here; the call is made to fill the cache.
    if (KeepsPiecePower()) {
        GetEquipPower(stored.DBKey, stored.Upgrade);
    }
    // A piece may come with upgrades already on it, so its arrival counts towards the item's
    // highest upgrade just as upgrading does.
    UpdateMaxEquipmentUpgradeValue(stored.ItemId, stored.Upgrade);

    state.ActivityLog().AddUserActivityItemLog(ActivityType::ADDED_TOTAL_ITEM, stored.ItemId, 1);
    services.Of<AnalyticsServices>().LogItemEarn(std::to_string(stored.ItemId), 1, source);
    services.Save(LocalSaveDataType::ITEM);
}

void EquipmentRules::RemoveEquipment(int64_t dbKey, LogSourceType source) {
    const UserEquipmentInfo* found = GetEquipment(dbKey);
    if (!found) {
        DebugWrapper::LogErrorFormat("DBKey {0} 를 가진 장비가 없음 ", dbKey);
        return;
    }

    // A copy, because the record is gone by the time the item id is logged below.
    const UserEquipmentInfo piece = *found;
    // This must come before the record is removed. A slot is cleared only if the piece's row can
    // be found through its key; afterwards that lookup fails, and the slot would go on naming a
    // piece that no longer exists.
    TakeOffEverywhere(piece);
    records.equipmentMap.Remove(dbKey);
    // Clears the powers of the key at all upgrades, here and with the soldiers.
    RemoveEquipmentPowerCache(dbKey);

    services.Of<AnalyticsServices>().LogItemSpend(std::to_string(piece.ItemId), 1, source);
    state.ActivityLog().AddUserActivityItemLog(ActivityType::USED_TOTAL_ITEM, piece.ItemId, 1);
    services.Save(LocalSaveDataType::ITEM);
}

void EquipmentRules::TakeOffEverywhere(const UserEquipmentInfo& piece) {
    UnequipEquipment(piece.DBKey);
    state.BossDollEquipment().UnEquipBossDollEquipment(piece.DBKey);
    state.Soldiers().UnequipSoldierEquipment(piece.DBKey);
    // The showcase is kept by item id, not by key. Comparing the key leaves the display alone when
    // it shows another piece of the same item.
    if (records.showcaseEquipmentMap.ValueOr(piece.ItemId) == piece.DBKey) {
        state.Showcase().RemoveEquipmentFromShowcase(piece.ItemId);
    }
}

// The pointer leads to the stored record itself, so a caller that raises Upgrade through it
// changes the owned piece. Don't use it after the piece has been removed.
UserEquipmentInfo* EquipmentRules::GetEquipment(int64_t dbKey) const {
    return records.equipmentMap.Find(dbKey);
}

const ItemInfoData* EquipmentRules::RowOf(int64_t dbKey) const {
    const UserEquipmentInfo* piece = GetEquipment(dbKey);
    return piece ? ItemRowOf(piece->ItemId) : nullptr;
}

OrderedMap<int64_t, UserEquipmentInfo*> EquipmentRules::GetUserEquipmentMap() const {
    OrderedMap<int64_t, UserEquipmentInfo*> pieces;
    for (auto& [dbKey, piece] : records.equipmentMap) {
        pieces.Add(dbKey, &piece);
    }
    return pieces;
}

int EquipmentRules::GetTotalEquipmentCount() const {
    return records.equipmentMap.Count();
}

// Only reports the limit; AddEquipment does not test it.
int EquipmentRules::GetMaxEquipmentCount() const {
    const bool isExpanded = services.GetOption(OptionType::MAX_EQUIPMENT_COUNT) != 0;
    return isExpanded ? GameVariables::ExpanedMaxEquipmentCount : GameVariables::DefaultMaxEquipmentCount;
}

EquipmentRules::EquipmentList EquipmentRules::GetUserEquipmentList(const std::vector<ItemType>& types) const {
    EquipmentList list;
    for (auto& [dbKey, piece] : records.equipmentMap) {
        const ItemInfoData* row = ItemRowOf(piece.ItemId);
        // Tested before the row, so that a snapshot also lists pieces whose item has no row. With
        // a filter, or for the live player, those are left out.
        if (types.empty() && ListsEveryPiece()) {
            list.push_back(&piece);
        } else if (!row) {
            continue;
        } else if (types.empty()) {
            if (!IsServerBox(row->Type)) {
                list.push_back(&piece);
            }
        } else {
            // The count is how often the filter names this type: 0 inserts nothing, and a type
            // named twice lists the piece twice.
            list.insert(list.end(), std::ranges::count(types, row->Type), &piece);
        }
    }
    return list;
}

OrderedSet<int64_t> EquipmentRules::GetEquippedEquipmentAnyoneDBKeySet() const {
    OrderedSet<int64_t> dbKeys;
    // Keys below 1 name no piece, so empty places don't enter the set.
    const auto addKey = [&](int64_t dbKey) {
        if (dbKey >= 1) {
            dbKeys.Add(dbKey);
        }
    };

    for (const int64_t dbKey : records.equippedEquipmentMap.Values()) {
        addKey(dbKey);
    }
    for (const auto& [type, doll] : records.bossDollMap) {
        for (const int64_t dbKey : doll.EquippedItemMap.Values()) {
            addKey(dbKey);
        }
    }
    for (const auto& [id, soldier] : records.soldierInfoMap) {
        addKey(soldier.LeftEquipmentDBKey);
        addKey(soldier.RightEquipmentDBKey);
    }
    for (const auto& [itemId, dbKey] : records.showcaseEquipmentMap) {
        if (itemId != 0) {
            addKey(dbKey);
        }
    }
    return dbKeys;
}

bool EquipmentRules::IsEquipmentItemType(int64_t itemId) const {
    const ItemInfoData* row = ItemRowOf(itemId);
    if (!row) {
        return false;
    }
    // A snapshot goes by the order of the enum: WEAPON and every type with a higher value pass. A
    // type added above WEAPON would therefore count as equipment there at once.
    return TakesEveryHighTypeAsEquipment() ? row->Type >= ItemType::WEAPON
                                           : ember::IsEquipmentItemType(row->Type);
}

// Clears the slot of the piece's type, takes the piece from a doll, a soldier or the showcase if
// it is there, and only then enters its key in the slot, which keeps it in one place. A key that
// is not held, or whose item has no row, changes nothing.
void EquipmentRules::EquipEquipment(int64_t dbKey) {
    const ItemInfoData* row = RowOf(dbKey);
    if (!row) {
        return;
    }
    if (!IsEquipmentItemType(row->Id)) {
        DebugWrapper::LogError("장비가 아닌 아이템은 장착할 수 없습니다");
        return;
    }
    // Putting on what is already worn ends here, so a repeated call adds no progress to missions
    // or events.
    if (records.equippedEquipmentMap.ValueOr(row->Type) == dbKey) {
        return;
    }

    for (const char* property : EQUIPMENT_USER_PROPERTIES) {
        services.Of<AnalyticsServices>().RefreshUserPropertyStringValueByKey(property);
    }
    // The former piece only leaves its slot and stays among the owned ones.
    UnequipEquipment(row->Type);
    // The result tells whether a doll wore the piece, so the dolls' total is rebuilt only when it
    // has changed. The soldiers below are handled alike.
    if (state.BossDollEquipment().UnEquipBossDollEquipment(dbKey)) {
        state.BossDolls().UpdateBossDollTotalStat();
    }
    if (state.Soldiers().UnequipSoldierEquipment(dbKey)) {
        state.Soldiers().UpdateSoldierTotalStat();
    }
    // A worn piece is not on display; the start would take it down otherwise, and its stats with it.
    if (records.showcaseEquipmentMap.ValueOr(row->Id) == dbKey) {
        state.Showcase().RemoveEquipmentFromShowcase(row->Id);
    }

    // The total and the upgrade checks that follow both read the slots, so the new key must be in
    // place before them.
    records.equippedEquipmentMap.Set(row->Type, dbKey);
    UpdateEquipmentTotalStat();
    CheckEquipmentUpgradeQuests();

    state.TrainingMissions().AddTrainingMissionValue(TrainingMissionType::EQUIP_ITEM, row->Id, 1);
    // Grade 4 is the first that counts.
    if (row->Grade > HERO_GRADE && CountsForNewUserEvent()) {
        state.EventLogs().AddNewUserEventQuestData(vantel::MissionPassMissionType::EquipHeroEquipment, 1);
    }
    services.Save(LocalSaveDataType::ITEM);
}

void EquipmentRules::UnequipEquipment(int64_t dbKey) {
    if (IsEquippedEquipment(dbKey)) {
        // The row can't be null here: IsEquippedEquipment is true only when it has found one for
        // this key.
        UnequipEquipment(RowOf(dbKey)->Type);
    }
}

// EquipEquipment calls this for slots that may be empty. The total is worked out anew from the
// slots that remain, not by subtracting what the piece gave.
void EquipmentRules::UnequipEquipment(ItemType type) {
    records.equippedEquipmentMap.Remove(type);
    UpdateEquipmentTotalStat();
    services.Save(LocalSaveDataType::ITEM);
}

UserEquipmentInfo* EquipmentRules::GetEquippedEquipmentInfo(ItemType type) const {
    const int64_t* dbKey = records.equippedEquipmentMap.Find(type);
    return dbKey ? GetEquipment(*dbKey) : nullptr;
}

// Looks only in the slot of the piece's own type, so a key that a save holds under another slot
// does not count as worn. This matches what UpdateEquipmentTotalStat adds up.
bool EquipmentRules::IsEquippedEquipment(int64_t dbKey) const {
    const ItemInfoData* row = RowOf(dbKey);
    const int64_t* worn = row ? records.equippedEquipmentMap.Find(row->Type) : nullptr;
    return worn && *worn == dbKey;
}

OrderedMap<StatType, double> EquipmentRules::GetEquipmentStatValueById(int64_t itemId, int upgrade) const {
    const ItemInfoData* row = ItemRowOf(itemId);
    if (!row) {
        return {};
    }

    OrderedMap<StatType, double> stats;
    for (const auto& [type, columns] : StatColumnsOfPieces()) {
        stats.Add(type, GetEquipmentStatValue(upgrade, row->*columns.first, row->*columns.second));
    }
    return stats;
}

// The base value belongs to upgrade 1, and each level above it adds once. A base of 10 with 2 per
// level gives (5 - 1) * 2 + 10 = 18 at upgrade 5, if the cap allows that many, and 8 at upgrade 0.
// The sum never falls below 0.
double EquipmentRules::GetEquipmentStatValue(int upgrade, double baseValue, double addValue) {
    if (addValue == 0) {
        return baseValue;
    }
    // A saved or another player's upgrade counts only within the levels that upgrading reaches.
    const int reached = std::clamp(upgrade, 0, GameVariables::MaxEquipmentUpgrade);
    return std::max((reached - 1) * addValue + baseValue, 0.0);
}

// Empties the equipment source and fills it again from the worn pieces, so calling it twice does
// not count anything twice. The stats of a piece come from the boss doll rules' map for its key
// and upgrade.
void EquipmentRules::UpdateEquipmentTotalStat() {
    StatMap& stats = state.StatsOf(StatSource::EQUIPMENT);
    stats.Clear();
    for (const auto& [slot, dbKey] : records.equippedEquipmentMap) {
        // A save may wear a piece in other slots too; it gives once, from the slot of its own type.
        const UserEquipmentInfo* piece = dbKey != 0 ? GetEquipment(dbKey) : nullptr;
        const ItemInfoData* row = piece ? RowOf(dbKey) : nullptr;
        if (!row || row->Type != slot) {
            continue;
        }
        for (const auto& [type, value] :
             state.BossDollEquipment().GetEquipmentTotalStatMap(dbKey, piece->Upgrade)) {
            stats.Add(type, value);
        }
    }
    // Must come last, since the totals that draw on this source are rebuilt from what it holds
    // now.
    RebuildReadersOf(state, StatSource::EQUIPMENT);
}

double EquipmentRules::GetEquipmentTotalStat(StatType type) const {
    return state.StatsOf(StatSource::EQUIPMENT)[type];
}

// Each place is asked on its own, so a piece in none of them costs no rebuild. The character's
// test also fails for a piece that has been removed, since its row can't be found any more.
void EquipmentRules::UpdateEquippedEquipmentStatValue(int64_t dbKey) {
    if (IsEquippedEquipment(dbKey)) {
        UpdateEquipmentTotalStat();
    }
    if (state.BossDollEquipment().IsEquippedBossDollEquipment(dbKey)) {
        state.BossDolls().UpdateBossDollTotalStat();
    }
    if (state.Soldiers().IsEquippedSolderEquipment(dbKey)) {
        state.Soldiers().UpdateSoldierTotalStat();
    }
    if (state.Showcase().IsEquippedShowcaseByDBKey(dbKey)) {
        state.Showcase().UpdateShowcaseStatValue();
    }
}

// Adds the piece's stats to the player's stats without worn equipment and turns the sum into one
// number. If the player has 500 of a stat and 120 of it comes from worn pieces, a piece that gives
// 90 is weighed at 500 - 120 + 90 = 470. The upgrade is part of the cache key, so a piece that has
// been upgraded gets a new entry and never the old power.
double EquipmentRules::GetEquipPower(int64_t dbKey, int upgrade) {
    const auto key = std::make_pair(dbKey, upgrade);
    if (const auto cached = equipFinalPowerCacheMap.find(key); cached != equipFinalPowerCacheMap.end()) {
        return cached->second;
    }

    // A copy, because the piece's stats are added to it and the shared base must stay as it is.
    StatMap stats = EquipBaseStat();
    for (const auto& [type, value] : state.BossDollEquipment().GetEquipmentTotalStatMap(dbKey, upgrade)) {
        stats.Add(type, value);
    }
    TotalStatRules& totals = state.TotalStats();
    const double power = totals.GetFinalPower(BattlePower::GetBattlePowerStatMap(stats));
    equipFinalPowerCacheMap.emplace(key, power);
    return power;
}

// Worked out at the first call and then kept until the records are replaced. All kept powers thus
// stand on the same base and can be compared, even if the player's other stats have moved since.
const StatMap& EquipmentRules::EquipBaseStat() {
    if (!equipBaseStat) {
        equipBaseStat = state.TotalStats().GetUserOriginalStatMap();
        *equipBaseStat -= state.StatsOf(StatSource::EQUIPMENT);
    }
    return *equipBaseStat;
}

// The first half of the cache key is the piece and the second its upgrade. Only the first is
// compared, so every upgrade of the piece goes.
void EquipmentRules::RemoveEquipmentPowerCache(int64_t dbKey) {
    std::erase_if(equipFinalPowerCacheMap, [&](const auto& entry) { return entry.first.first == dbKey; });
    state.Soldiers().RemoveEquipmentPowerCache(dbKey);
}

// An item without an entry gets one at any level, even 0. After that only a higher level is
// written and saved.
void EquipmentRules::UpdateMaxEquipmentUpgradeValue(int64_t itemId, int level) {
    const int* reached = records.maxEquipmentUpgradeValueMap.Find(itemId);
    if (reached && *reached >= level) {
        return;
    }
    records.maxEquipmentUpgradeValueMap.Set(itemId, level);
    services.Save(LocalSaveDataType::ITEM);
}

// The current training mission if it may be counted now, otherwise null: when there is none, when
// the last one has been reached, or when its row is missing. Without checkMissionType a mission of
// any type comes back.
const UserMissionInfo* EquipmentRules::TrainingMissionOfType(TrainingMissionType type,
                                                             bool checkMissionType) const {
    if (!records.hasTrainingMission || state.TrainingMissions().IsLastTrainingMission()) {
        return nullptr;
    }

    const UserMissionInfo& mission = records.curTrainingMission;
    const TrainingMissionInfoData* row = TableManager::TrainingMissionInfoTable().GetValue(mission.MissionId);
    if (!row) {
        return nullptr;
    }
    // A value above 0 means that the mission has already been counted, so a second change of
    // equipment does not add to it again.
    if (checkMissionType && (row->MissionType != type || mission.MissionValue > 0)) {
        return nullptr;
    }
    return &mission;
}

bool EquipmentRules::CheckEquipmentUpgradeAllQuest(bool checkMissionType) {
    const UserMissionInfo* mission =
        TrainingMissionOfType(TrainingMissionType::UPGRADE_ITEM_ALL_PLUS_4, checkMissionType);
    // The loop below looks only at entries that exist, so without this count a single trained
    // piece would pass for a full set.
    if (!mission || records.equippedEquipmentMap.Count() < ALL_SLOTS) {
        return false;
    }

    for (const int64_t dbKey : records.equippedEquipmentMap.Values()) {
        const UserEquipmentInfo* piece = GetEquipment(dbKey);
        if (!piece || piece->Upgrade < TRAINED_UPGRADE) {
            return false;
        }
    }
    // The type is read from the mission itself, because without checkMissionType it need not be
    // the one asked for. The row is known to exist, since TrainingMissionOfType returned the
    // mission.
    const auto type = TableManager::TrainingMissionInfoTable()[mission->MissionId].MissionType;
    state.TrainingMissions().AddTrainingMissionValue(type, 0, 1);
    return true;
}

// One worn piece at the trained upgrade is enough, and the search ends there, so a call adds 1
// however many pieces have reached it.
bool EquipmentRules::CheckEquipmentUpgradeQuest(bool checkMissionType) {
    const UserMissionInfo* mission =
        TrainingMissionOfType(TrainingMissionType::EQUIP_ITEM_PLUS_4, checkMissionType);
    if (!mission || records.equippedEquipmentMap.empty()) {
        return false;
    }

    for (const int64_t dbKey : records.equippedEquipmentMap.Values()) {
        const UserEquipmentInfo* piece = GetEquipment(dbKey);
        if (!piece) {
            return false;
        }
        if (piece->Upgrade >= TRAINED_UPGRADE) {
            const auto type = TableManager::TrainingMissionInfoTable()[mission->MissionId].MissionType;
            state.TrainingMissions().AddTrainingMissionValue(type, 0, 1);
            return true;
        }
    }
    return false;
}

// With the type checked, a call adds nothing while the current mission is of another kind, so this
// can follow every change of the slots and every upgrade.
void EquipmentRules::CheckEquipmentUpgradeQuests() {
    CheckEquipmentUpgradeAllQuest(true);
    if (ChecksSingleUpgradeQuest()) {
        CheckEquipmentUpgradeQuest(true);
    }
}

// The order is built from one comparison that tries each rule in turn until one tells the two
// pieces apart. An empty list of keys leaves only the front item and the item id. A frontItemId of
// 0 or less puts no item in front.
void EquipmentRules::SortEquipmentList(EquipmentList& list, int64_t frontItemId,
                                       const std::vector<EquipmentSortOrderType>& keys) const {
    const auto comesFirst = [&](const UserEquipmentInfo* a, const UserEquipmentInfo* b) {
        if (frontItemId > 0) {
            // The front item gives false and others true, and false sorts first.
            if (const int byFront = Compare(a->ItemId != frontItemId, b->ItemId != frontItemId)) {
                return byFront < 0;
            }
        }
        for (const EquipmentSortOrderType key : keys) {
            if (const int byKey = CompareBy(key, *a, *b)) {
                return byKey < 0;
            }
        }
        // Pieces of the same item tie here and yield false both ways, as the sort requires. Their
        // order among themselves is then not fixed, so add one of the DBKEY keys where it must be.
        return a->ItemId > b->ItemId;
    };
    std::ranges::sort(list, comesFirst);
}

int EquipmentRules::CompareBy(EquipmentSortOrderType key, const UserEquipmentInfo& a,
                              const UserEquipmentInfo& b) const {
    using enum EquipmentSortOrderType;

    // The descending keys swap the two arguments. For RARITY_DES with a at grade 5 and b at grade
    // 3, comparing 3 with 5 gives -1, and a comes first.
    switch (key) {
        case EQUIPPED_AND_LOCKED_FIRST:
            return InUseAndLockedFirst(IsEquippedEquipment(a.DBKey), IsEquippedEquipment(b.DBKey), a, b);
        case EQUIPPED_BOSS_DOLL_AND_LOCKED_FIRST: {
            const BossDollEquipmentRules& dolls = state.BossDollEquipment();
            return InUseAndLockedFirst(dolls.IsEquippedBossDollEquipment(a.DBKey),
                                       dolls.IsEquippedBossDollEquipment(b.DBKey), a, b);
        }
        case EQUIPPED_SOLDIER_AND_LOCKED_FIRST: {
            const SoldierRules& soldiers = state.Soldiers();
            return InUseAndLockedFirst(soldiers.IsEquippedSolderEquipment(a.DBKey),
                                       soldiers.IsEquippedSolderEquipment(b.DBKey), a, b);
        }
        case RARITY_DES:
            return Compare(GradeOf(b), GradeOf(a));
        case RARITY_ASC:
            return Compare(GradeOf(a), GradeOf(b));
        case UPGRADE_DES:
            return Compare(b.Upgrade, a.Upgrade);
        case UPGRADE_ASC:
            return Compare(a.Upgrade, b.Upgrade);
        case ID_ASC:
            return Compare(a.ItemId, b.ItemId);
        case ID_DES:
            return Compare(b.ItemId, a.ItemId);
        case DBKEY_ASC:
            return Compare(a.DBKey, b.DBKey);
        case DBKEY_DES:
            return Compare(b.DBKey, a.DBKey);
        case TYPE_ASC:
            return Compare(TypeOf(a), TypeOf(b));
        case TYPE_DES:
            return Compare(TypeOf(b), TypeOf(a));
        // Sockets are counted by the entries of the list, whatever each of them holds.
        case SOCKET_ASC:
            return Compare(a.CraftingStatIdList.size(), b.CraftingStatIdList.size());
        case SOCKET_DES:
            return Compare(b.CraftingStatIdList.size(), a.CraftingStatIdList.size());
    }
    // A value that is not listed above decides nothing and passes on to the next key.
    return 0;
}

}  // namespace ember
