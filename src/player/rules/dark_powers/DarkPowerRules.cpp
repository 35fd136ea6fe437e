/*
 * Turns the picks stored in `records.darkPowerMap` into the player's passive stats, and guards how
 * those picks are added, changed, reset and swapped between tabs. Each change edits that map
 * first; then UpdateUserPassive rebuilds `userPassiveMap` and the PASSIVE stats from it, and
 * UpdateSavedEquippedPassiveMap copies it into the tab in use. Without the first call the old
 * stats stay in force; without the second the change is lost when the tab is next loaded from its
 * copy. Table rows supply a step's order, its required level and its three choices.
 */
#include "player/rules/dark_powers/DarkPowerRules.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Refusals.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/wording/EffectTexts.h"
#include "ui/events/UIEventType.h"

namespace ember {
namespace {

constexpr TextId NOT_ACQUIRED_TEXT{10327};
constexpr TextId SAME_PICK_TEXT{10322};
constexpr TextId NOT_ENOUGH_GEMS_TEXT{10464};
constexpr TextId MISSING_ROW_TEXT{10267};
constexpr TextId UNKNOWN_PICK_ERROR_TEXT{10239};

constexpr int CHOICE_COUNT = 3;

// A passive type with no entry here is still summed, but StatOfPassive logs it and its value is
// booked under StatType::NONE, so a new type needs a line. The names don't always match:
// MOD_EVASION maps to MOD_EVA, and MOD_ELEMENTAL_DMG to MOD_ELEMENTAL_POWER.
const OrderedMap<UserPassiveType, StatType> STAT_OF_PASSIVE = {
    {UserPassiveType::MOD_STR, StatType::MOD_STR},
    {UserPassiveType::MOD_DEX, StatType::MOD_DEX},
    {UserPassiveType::MOD_AGI, StatType::MOD_AGI},
    {UserPassiveType::MOD_LUK, StatType::MOD_LUK},
    {UserPassiveType::MOD_POWER, StatType::MOD_POWER},
    {UserPassiveType::MOD_ACC, StatType::MOD_ACC},
    {UserPassiveType::MOD_HP, StatType::MOD_HP},
    {UserPassiveType::MOD_EVASION, StatType::MOD_EVA},
    {UserPassiveType::CRI_CHANCE, StatType::CRI_CHANCE},
    {UserPassiveType::CRI_DMG, StatType::CRI_DMG},
    {UserPassiveType::ATTACK_SPEED, StatType::ATK_SPEED},
    {UserPassiveType::MOVE_SPEED, StatType::MOVE_SPEED},
    {UserPassiveType::DOUBLE_CHANCE, StatType::DOUBLE_CHANCE},
    {UserPassiveType::DAMAGE_REDUCTION, StatType::DAMAGE_REDUCTION},
    {UserPassiveType::MOD_SKILL_DMG, StatType::MOD_SKILL_DMG},
    {UserPassiveType::MOD_ELEMENTAL_DMG, StatType::MOD_ELEMENTAL_POWER},
    {UserPassiveType::RESURRECTION_CHANCE, StatType::RESURRECTION_CHANCE},
    {UserPassiveType::HEAD_SHOT_CHANCE, StatType::HEAD_SHOT_CHANCE},
    {UserPassiveType::LIFE_STEAL, StatType::LIFE_STEAL},
    {UserPassiveType::DOUBLE_CRITICAL_CHANCE, StatType::DOUBLE_CRITICAL_CHANCE},
};

// Callers test the result for null, since a saved record can outlive its table row.
const DarkPowerInfoData* RowOf(int64_t id) {
    return TableManager::DarkPowerInfoTable().GetValue(id);
}

struct Choice {
    UserPassiveType type{};
    int level = 0;
};

// Gives the row's three column pairs an index from 0 to 2. Any other index yields nullopt, which
// is how GetDarkPowerPassiveInfo comes to refuse it. The cases must cover 0 to CHOICE_COUNT - 1,
// because GetDarkPowerSelectedIndexByPassiveType dereferences the result without a test.
std::optional<Choice> ChoiceOf(const DarkPowerInfoData& row, int index) {
    switch (index) {
        case 0:
            return Choice{row.PassiveType1, row.PassiveLevel1};
        case 1:
            return Choice{row.PassiveType2, row.PassiveLevel2};
        case 2:
            return Choice{row.PassiveType3, row.PassiveLevel3};
        default:
            return std::nullopt;
    }
}

}  // namespace

DarkPowerRules& PlayerState::DarkPowers() {
    return Rule<DarkPowerRules>();
}

// Drops only the derived map; it stays empty until UpdateUserPassive runs on the new records.
void DarkPowerRules::OnRecordsReplaced() {
    userPassiveMap.Clear();
}

// A level whose row is gone from the table would otherwise stand last and send the ladder back to its start.
int64_t DarkPowerRules::GetLastDarkPowerId() const {
    // The largest id stands for the furthest step, which relies on ids rising along with Order. A
    // result of 0 means that no acquired step has a row.
    int64_t last = 0;
    for (const int64_t id : records.darkPowerMap.Keys()) {
        if (id > last && RowOf(id)) {
            last = id;
        }
    }
    return last;
}

bool DarkPowerRules::IsMaxDarkPowerLevel() const {
    const DarkPowerInfoData* last = RowOf(GetLastDarkPowerId());
    // Comparing Order with the row count works as long as orders run from 1 without gaps: in a
    // table of 30 rows, a last step of Order 30 is the top and one of Order 29 is not.
    return last && last->Order >= TableManager::DarkPowerInfoTable().Count();
}

std::optional<int> DarkPowerRules::NextOrder() const {
    if (IsMaxDarkPowerLevel()) {
        return std::nullopt;
    }
    const DarkPowerInfoData* last = RowOf(GetLastDarkPowerId());
    // A last step of Order 4 gives 5; with no last row the ladder begins at 1.
    return last ? last->Order + 1 : 1;
}

bool DarkPowerRules::CanAddDarkPower() {
    const std::optional<int> order = NextOrder();
    if (!order) {
        return false;
    }
    // Rows are keyed by id, so the one with the wanted Order has to be searched for. If no row
    // carries it, nothing can be added.
    for (const auto& [id, row] : TableManager::DarkPowerInfoTable()) {
        if (row.Order == *order) {
            return state.Character().GetUserLevel() >= row.ActivateLevel;
        }
    }
    return false;
}

bool DarkPowerRules::AddDarkPower(int64_t id, int passiveIndex) {
    UserPassiveType type{};
    int level = 0;
    // The passive lookup serves as a check here: it fails on an id without a row or an index
    // outside 0 to 2. That is why `RowOf(id)` can be dereferenced further down. `type` and `level`
    // are not used afterwards.
    if (!CanAddDarkPower() || !GetDarkPowerPassiveInfo(id, passiveIndex, type, level) || HasDarkPower(id)) {
        return false;
    }

    records.darkPowerMap.Add(id, {.DarkPowerId = id, .SelectedPassiveIndex = passiveIndex});
    UpdateUserPassive();
    UpdateSavedEquippedPassiveMap();
    // The mission is given 1 for each step acquired, while the achievement is given the step's
    // position on the ladder.
    state.TrainingMissions().AddTrainingMissionValue(TrainingMissionType::USER_PASSIVE, 0, 1);
    state.Achievements().SetAchievementValue(AchievementType::MAX_DARK_POWER_LEVEL, RowOf(id)->Order);
    services.Save(LocalSaveDataType::DARK_POWER);
    return true;
}

bool DarkPowerRules::GetDarkPowerPassiveInfo(int64_t id, int passiveIndex, UserPassiveType& type,
                                             int& level) {
    // Both outputs are reset before the lookup, so a caller that ignores a false result reads NONE
    // and 0 rather than leftovers.
    type = UserPassiveType::NONE;
    level = 0;
    const DarkPowerInfoData* row = RowOf(id);
    const std::optional<Choice> choice = row ? ChoiceOf(*row, passiveIndex) : std::nullopt;
    if (!choice) {
        return false;
    }
    type = choice->type;
    level = choice->level;
    return true;
}

bool DarkPowerRules::HasDarkPower(int64_t id) const {
    return records.darkPowerMap.Contains(id);
}

UserDarkPowerInfo* DarkPowerRules::GetDarkPowerData(int64_t id) const {
    return records.darkPowerMap.Find(id);
}

// The result tells only whether the row exists. The first matching choice wins, and
// `selectedIndex` is 0 both for a match on the first choice and for no match.
bool DarkPowerRules::GetDarkPowerSelectedIndexByPassiveType(int64_t darkPowerId, UserPassiveType passiveType,
                                                            int& selectedIndex) {
    selectedIndex = 0;
    const DarkPowerInfoData* row = RowOf(darkPowerId);
    if (!row) {
        return false;
    }
    for (int index = 0; index < CHOICE_COUNT; ++index) {
        if (ChoiceOf(*row, index)->type == passiveType) {
            selectedIndex = index;
            break;
        }
    }
    return true;
}

bool DarkPowerRules::CanChangeDarkPower(int64_t id, int passiveIndex, ChangeDarkPowerError& errorType) const {
    using enum ChangeDarkPowerError;

    const UserDarkPowerInfo* record = GetDarkPowerData(id);
    if (!record) {
        return Refuse(errorType, DONT_HAVE_DARK_POWER);
    }
    if (passiveIndex == record->SelectedPassiveIndex) {
        return Refuse(errorType, SAME_INDEX);
    }
    // Tested last, so a missing step or an unchanged pick is reported before a shortage of gems.
    // This only checks the amount; nothing is deducted.
    if (!state.Items().CheckItemEnough(GameVariables::BlueGemItemId, GameVariables::ChangeDarkPowerCost)) {
        return Refuse(errorType, NOT_ENOUGH_COST);
    }
    return Allow(errorType);
}

// The tab's saved copy changes with the pick, so both are marked: else a restart could bring back the old
// pick that was paid to change.
bool DarkPowerRules::ChangeDarkPower(int64_t id, int passiveIndex, ChangeDarkPowerError& errorType) {
    if (!CanChangeDarkPower(id, passiveIndex, errorType)) {
        return false;
    }

    // The check above has already established that the record exists, so the pointer is not null
    // here.
    GetDarkPowerData(id)->SelectedPassiveIndex = passiveIndex;
    UpdateUserPassive();
    UpdateSavedEquippedPassiveMap();
    services.Save(LocalSaveDataType::DARK_POWER);
    return true;
}

void DarkPowerRules::ShowChangeDarkPowerErrorNotice(ChangeDarkPowerError errorType) const {
    using enum ChangeDarkPowerError;

    switch (errorType) {
        case NONE:
            return;
        case DONT_HAVE_DARK_POWER:
            return services.ShowNotice(NOT_ACQUIRED_TEXT);
        case SAME_INDEX:
            return services.ShowNotice(SAME_PICK_TEXT);
        case NOT_ENOUGH_COST:
            return services.ShowNotice(NOT_ENOUGH_GEMS_TEXT);
        case TABLE_ERROR:
            return services.ShowNotice(MISSING_ROW_TEXT);
        case UNKNOWN_ERROR:
            return services.ShowNotice(UNKNOWN_PICK_ERROR_TEXT);
        default:
            DebugWrapper::LogErrorFormat("{0} 은 정의되지 않은 에러 타입", static_cast<int>(errorType));
    }
}

// Empties the tab in use and its saved copy; the ladders of the other tabs stay as they are.
void DarkPowerRules::ResetDarkPower() {
    records.darkPowerMap.Clear();
    UpdateUserPassive();
    UpdateSavedEquippedPassiveMap();
    services.Save(LocalSaveDataType::DARK_POWER);
}

// Charges per acquired step: 4 steps at 100 each cost 400. Read it before ResetDarkPower, since
// the count is 0 afterwards.
int DarkPowerRules::GetResetDarkPowerCost() const {
    return records.darkPowerMap.Count() * GameVariables::ResetDarkPowerCostPerLevel;
}

std::vector<PassiveData> DarkPowerRules::SumPassives(const DarkPowers& darkPowers) {
    OrderedMap<UserPassiveType, int> levels;
    for (const auto& [id, record] : darkPowers) {
        UserPassiveType type{};
        int level = 0;
        if (GetDarkPowerPassiveInfo(id, record.SelectedPassiveIndex, type, level)) {
            // Levels are added first and valued once as a total: picks of level 2 and 3 of one
            // type are looked up as level 5, not as two values added together. A total without a
            // value is left out of the list.
            levels[type] += level;
        }
    }

    std::vector<PassiveData> passives;
    for (const auto& [type, level] : levels) {
        if (const std::optional<double> value = CommonGame::GetUserPassiveValue(type, level)) {
            passives.push_back({type, level, *value});
        }
    }
    // Each type occurs once, so sorting by it makes the result independent of the order in which
    // steps were acquired.
    std::ranges::sort(passives, {}, &PassiveData::Type);
    return passives;
}

std::vector<PassiveData> DarkPowerRules::GetDarkPowerUserPassiveList() const {
    return SumPassives(records.darkPowerMap);
}

std::vector<PassiveData> DarkPowerRules::GetDarkPowerUserPassiveList(int index) const {
    // Reads a tab without switching to it. One that was never opened has no copy and gives an
    // empty list.
    const DarkPowers* tab = records.savedEquippedPassiveMap.Find(index);
    return tab ? SumPassives(*tab) : std::vector<PassiveData>();
}

// Rebuilds from nothing instead of adjusting, so a replaced or reset pick leaves no trace in
// either the map or the stats. It has to run after every change to `records.darkPowerMap`.
const DarkPowerRules::UserPassives& DarkPowerRules::UpdateUserPassive() {
    userPassiveMap.Clear();
    StatMap& stats = state.StatsOf(StatSource::PASSIVE);
    stats.Clear();
    for (const PassiveData& passive : GetDarkPowerUserPassiveList()) {
        userPassiveMap.Set(passive.Type, passive);
        stats.Add(StatOfPassive(passive.Type), passive.Value);
    }
    return userPassiveMap;
}

double DarkPowerRules::GetTotalPassiveStatValue(StatType type) {
    return state.StatsOf(StatSource::PASSIVE)[type];
}

StatType DarkPowerRules::StatOfPassive(UserPassiveType type) {
    if (!STAT_OF_PASSIVE.Contains(type)) {
        DebugWrapper::LogErrorFormat("{0} 은 알 수 없는 타입", EnumName(type));
    }
    return STAT_OF_PASSIVE.ValueOr(type, StatType::NONE);
}

void DarkPowerRules::SetEquippedPassiveIndex(int index) {
    if (index < 0 || index >= GameVariables::MaxEquippedPassiveTabCount) {
        return;
    }

    records.curEquippedPassiveTabIndex = index;
    // A tab opened for the first time starts with a copy of the ladder in use at that moment. The
    // ladder being left isn't stored here; its copy is already current because each change updates
    // it.
    if (!records.savedEquippedPassiveMap.Contains(index)) {
        records.savedEquippedPassiveMap.Add(index, records.darkPowerMap);
    }
    records.darkPowerMap = records.savedEquippedPassiveMap.At(index);
    UpdateUserPassive();
    // A snapshot still gets the new ladder and stats, but writes no save and raises no event.
    if (AnnouncesTabSwitch()) {
        services.Save(LocalSaveDataType::DARK_POWER);
        services.Save(LocalSaveDataType::DARK_POWER_TAB);
        services.Raise(UIEventType::EVENT_SET_EQUIP_PASSIVE_INDEX);
    }
}

int DarkPowerRules::GetCurEquippedPassiveTabIndex() const {
    return records.curEquippedPassiveTabIndex;
}

void DarkPowerRules::UpdateSavedEquippedPassiveMap() {
    // Overwrites the copy under the current tab index, so calling it after the index moves but
    // before that tab's ladder is loaded would replace the wrong copy.
    records.savedEquippedPassiveMap.Set(records.curEquippedPassiveTabIndex, records.darkPowerMap);
    services.Save(LocalSaveDataType::DARK_POWER_TAB);
}

}  // namespace ember
