/*
 * Raises potion groups through runs of tries whose gains are drawn in advance and saved.
 * UpgradePotion pays for a try, plays the next gain of the run and keeps the level between 0 and
 * MAX_LEVEL; reaching the top adds the next group if the table has one. ResetPotionUpgrade pays,
 * clears the level and the tries and draws a new run, while the total of tries stays and improves
 * the odds of that run. Both ask their Can method first and finish by saving and calling
 * UpdatePotionStat, which rebuilds the potion stats from the saved levels.
 */
#include "player/rules/potions/PotionRules.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "core/log/DebugWrapper.h"
#include "core/math/Chance.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Refusals.h"
#include "player/rules/aides/AideRules.h"
#include "player/rules/items/ItemRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/AideRows.h"
#include "tables/wording/ColorHelpers.h"

namespace ember {
namespace {

constexpr int MAX_LEVEL = GameVariables::MaxPotionUpgradeLevel;
constexpr int TRIES_PER_RUN = GameVariables::MaxUpgradePotionTryCount;
constexpr int FIRST_GROUP = 1;
constexpr int LEVELS_PER_BONUS = 6;
constexpr int BONUS_ORDER = 7;
constexpr int64_t IDS_PER_GROUP = 1000;
constexpr int64_t IDS_PER_ORDER = 20;

/// The gains of a run that falls short lie in this range.
constexpr int SHORT_RUN_LOWEST_SUM = 50;

/// By the gain from -1 to 10, the weight of a try.
constexpr int LOWEST_GAIN = -1;
// Index 0 is a gain of -1 and index 11 a gain of 10. The zero weight at index 1 means that no try
// is drawn with a gain of 0. The weights sum to 2,150, so a single draw gains 2 in about 23
// percent of cases, before GetPotionUpgradeResult discards the runs that do not fit.
constexpr std::array<int, 12> GAIN_WEIGHTS = {50, 0, 100, 500, 500, 500, 350, 75, 25, 20, 20, 10};

/// By all the tries a group had, the chance in percent that a run reaches the top.
struct LuckyChance {
    int belowTries;
    float percent;
};
// The first matching row wins, so the limits must stay in rising order. With 49 tries the chance
// is 1 percent, with 50 it is 5, and from 250 on no row matches and LUCKIEST_CHANCE applies.
constexpr std::array<LuckyChance, 5> LUCKY_CHANCES = {{{50, 1}, {100, 5}, {150, 15}, {200, 20}, {250, 25}}};
constexpr float LUCKIEST_CHANCE = 50;
constexpr float FULL_PERCENT = 100;

constexpr int LAST_SMALL_GROUP = 11;
constexpr int TRIES_PER_PRICE_STEP = 5;
constexpr int BASE_TRY_COST = 90;
constexpr int SMALL_GROUP_PRICE = 10;
constexpr int LARGE_GROUP_PRICE = 11;
constexpr int RESET_COST_PER_GROUP = 500;
constexpr int BASE_RESET_COST = 2000;

/// What a group's every try gains when the game is tested by hand.
constexpr int TESTING_GAIN = 20;
constexpr int TESTING_TRIES = 100;

constexpr const char* UNDEFINED_ERROR_LOG = "{0}이 정의되어 있지 않음";
constexpr TextId AIDE_NOT_OPEN_TEXT{10841};
constexpr TextId NO_TRY_LEFT_TEXT{9499};
constexpr TextId COMPLETED_RESET_TEXT{9871};
constexpr TextId NO_RESET_NEEDED_TEXT{10634};

const std::vector<const PotionInfoData*>* RowsOf(int groupNo) {
    return TableManager::CachedPotionInfoTable().GetValue(groupNo);
}

// The first row speaks for the whole group. Null means that the group has no rows or that its aide
// is not in the table.
const AideInfoData* AideOf(int groupNo) {
    const auto* rows = RowsOf(groupNo);
    return rows && !rows->empty() ? TableManager::AideInfoTable().GetValue(rows->front()->AideId) : nullptr;
}

float LuckyPercent(int totalTryCount) {
    for (const LuckyChance& chance : LUCKY_CHANCES) {
        if (totalTryCount < chance.belowTries) {
            return chance.percent;
        }
    }
    return LUCKIEST_CHANCE;
}

std::vector<int> DrawRun() {
    std::vector<int> gains;
    for (int tryIndex = 0; tryIndex < TRIES_PER_RUN; ++tryIndex) {
        // Adding LOWEST_GAIN turns the drawn index into a gain: index 0 becomes -1 and index 4
        // becomes 3.
        gains.push_back(Common::GetIndexOfChances({GAIN_WEIGHTS.begin(), GAIN_WEIGHTS.end()}) + LOWEST_GAIN);
    }
    return gains;
}

// A save can hold any level and any count of tries: they are read within the run and the levels.
int HeldLevel(int upgrade) {
    return std::clamp(upgrade, 0, MAX_LEVEL);
}

// The result serves as an index into the run and sets the price, so it must not leave 0 to
// TRIES_PER_RUN.
int TriesTaken(const UserPotionGroupInfoData& group) {
    return std::clamp(group.TryCount, 0, TRIES_PER_RUN);
}

/// Logs an error that has no name; true for the one that asks for the group's aide.
template <class Error>
bool WantsTheAide(Error error) {
    if (!IsDefined(error)) {
        DebugWrapper::LogErrorFormat(UNDEFINED_ERROR_LOG, static_cast<int>(error));
    }
    return error == Error::DONT_HAVE_AIDE;
}

}  // namespace

PotionRules& PlayerState::Potions() {
    return Rule<PotionRules>();
}

bool PotionRules::HasPotionGroup(int groupNo) const {
    return records.potionGroupInfoMap.Contains(groupNo);
}

bool PotionRules::GetUserPotionGroupData(int groupNo, UserPotionGroupInfoData*& userData) const {
    userData = records.potionGroupInfoMap.Find(groupNo);
    return userData != nullptr;
}

// The first group needs nothing before it. A previous group without a record does not count as
// finished and keeps this one closed.
bool PotionRules::IsOpenedPotion(int groupNo) const {
    return groupNo == FIRST_GROUP || IsMaxPotionUpgradeLevel(groupNo - 1);
}

bool PotionRules::IsMaxPotionUpgradeLevel(int groupNo) const {
    const UserPotionGroupInfoData* group = records.potionGroupInfoMap.Find(groupNo);
    return group && group->Upgrade >= MAX_LEVEL;
}

// A group without a record has 0 tries left. CanUpgradePotion refuses it for that reason, which
// lets UpgradePotion fetch the record without a check of its own.
int PotionRules::GetRemainPotionUpgradeTryCount(int groupNo) const {
    const UserPotionGroupInfoData* group = records.potionGroupInfoMap.Find(groupNo);
    return group ? TRIES_PER_RUN - TriesTaken(*group) : 0;
}

// Gives the saved number as it stands, without the bounds that HeldLevel applies.
int PotionRules::GetPotionTotalUpgradeLevel(int groupNo) const {
    return records.potionGroupInfoMap.ValueOr(groupNo).Upgrade;
}

UserPotionGroupInfoData& PotionRules::AddPotionData(int groupNo) {
    if (UserPotionGroupInfoData* group = records.potionGroupInfoMap.Find(groupNo)) {
        DebugWrapper::LogErrorFormat("이미 {0}에 해당하는 데이터가 존재합니다", groupNo);
        return *group;
    }

    records.potionGroupInfoMap.Add(groupNo, {.GroupNo = groupNo});
    // The record must already be in the map, because this call looks it up and does nothing if it
    // is absent.
    MakePotionUpgradeResultList(groupNo);
    UpdatePotionStat();
    services.Save(LocalSaveDataType::POTION);
    return records.potionGroupInfoMap.At(groupNo);
}

void PotionRules::MakePotionUpgradeResultList(int groupNo) {
    if (UserPotionGroupInfoData* group = records.potionGroupInfoMap.Find(groupNo)) {
        group->ResultList = GetPotionUpgradeResult(group->TotalTryCount);
    }
}

std::vector<int> PotionRules::GetPotionUpgradeResult(int totalTryCount) {
    const bool isLucky = Random::Range(0.0F, FULL_PERCENT) <= LuckyPercent(totalTryCount);
    // The kind of run is settled first; then whole runs are drawn until one has a fitting sum, so
    // the order of gains stays random. The loop has no other exit: a change to the weights, the
    // tries or MAX_LEVEL must leave both kinds of sum reachable.
    while (true) {
        std::vector<int> gains = DrawRun();
        const int sum = std::accumulate(gains.begin(), gains.end(), 0);
        if (isLucky ? sum >= MAX_LEVEL : sum >= SHORT_RUN_LOWEST_SUM && sum < MAX_LEVEL) {
            return gains;
        }
    }
}

int PotionRules::GetPotionTotalUpgradeRealLevel(int totalUpgrade) {
    const int level = HeldLevel(totalUpgrade);
    // Every sixth level brings a bonus step: level 13 counts as 13 + 13 / 6 = 15.
    return level + level / LEVELS_PER_BONUS;
}

int PotionRules::GetPotionUpgradeLevel(int totalLevel, int order) {
    if (order == BONUS_ORDER) {
        return std::max(totalLevel, 0) / LEVELS_PER_BONUS;
    }
    // Levels go to the orders 1 to 6 in turn. At total level 13, order 1 stands at (13 - 1) / 6 +
    // 1 = 3, orders 2 to 6 at 2, and the bonus order at 13 / 6 = 2, which adds up to the 15 of
    // GetPotionTotalUpgradeRealLevel.
    return totalLevel < order ? 0 : (totalLevel - order) / LEVELS_PER_BONUS + 1;
}

int64_t PotionRules::GetPotionDataId(int groupNo, int order, int level) {
    // Group 2, order 3, level 4 gives 2,000 + 60 + 4 = 2,064. Level 0 points at the row of level
    // 1, and levels above 20 would run into the ids of the next order.
    return groupNo * IDS_PER_GROUP + order * IDS_PER_ORDER + std::max(level, 1);
}

std::vector<StatData> PotionRules::GetPotionStatDataList(int groupNo, int totalUpgrade, bool isDefault) {
    // Filled when found empty and then reused. Sorting by level and then order puts the rows in
    // the sequence in which upgrades open them, so the opened stats are simply the first rows of
    // the list.
    if (cachedPotionStatDataMap.empty()) {
        for (const auto& [group, rows] : TableManager::CachedPotionInfoTable()) {
            std::vector<const PotionInfoData*> sorted = rows;
            std::ranges::stable_sort(
                sorted, {}, [](const PotionInfoData* row) { return std::pair(row->Level, row->Order); });
            std::vector<StatData>& stats = cachedPotionStatDataMap[group];
            for (const PotionInfoData* row : sorted) {
                stats.push_back({row->StatType, row->StatValue});
            }
        }
    }

    const std::vector<StatData>* stats = cachedPotionStatDataMap.Find(groupNo);
    if (!stats) {
        return {};
    }
    if (isDefault) {
        return *stats;
    }
    // A table with fewer rows than the level asks for would otherwise be read past its end.
    const auto opened =
        std::min<std::ptrdiff_t>(GetPotionTotalUpgradeRealLevel(totalUpgrade), std::ssize(*stats));
    return {stats->begin(), stats->begin() + opened};
}

void PotionRules::UpdatePotionStat() {
    std::vector<std::pair<int, int>> levels;
    for (const auto& [groupNo, group] : records.potionGroupInfoMap) {
        if (group.Upgrade != 0) {
            levels.emplace_back(groupNo, group.Upgrade);
        }
    }

    StatMap& stats = state.StatsOf(StatSource::POTION);
    // Starting from nothing lets a reset lower the stats; adding to the old ones could only pile
    // up.
    stats.Clear();
    for (const auto& [groupNo, upgrade] : levels) {
        stats.AddAll(GetPotionStatDataList(groupNo, upgrade, false));
    }
}

double PotionRules::GetPotionStatValue(StatType type) const {
    return state.StatsOf(StatSource::POTION)[type];
}

Decimal PotionRules::GetUpgradePotionCost(int groupNo) const {
    // The price rises after every fifth try. Group 2 with 7 tries taken is at step 1 and pays 10 *
    // 2 * (1 + 1) + 90 = 130; group 12 with none taken pays 11 * 12 * (0 + 2) + 90 = 354.
    const int step = TriesTaken(records.potionGroupInfoMap.ValueOr(groupNo)) / TRIES_PER_PRICE_STEP;
    if (groupNo <= LAST_SMALL_GROUP) {
        return SMALL_GROUP_PRICE * groupNo * (step + 1) + BASE_TRY_COST;
    }
    return LARGE_GROUP_PRICE * groupNo * (step + 2) + BASE_TRY_COST;
}

Decimal PotionRules::GetResetPotionCost(int groupNo) {
    // Depends on the group alone and not on the tries taken: group 3 pays 3 * 500 + 2,000 = 3,500.
    return groupNo * RESET_COST_PER_GROUP + BASE_RESET_COST;
}

// Asks for more than rows: the aide that they name has to be in the table as well.
bool PotionRules::HasRowsOfGroup(int groupNo) const {
    return AideOf(groupNo) != nullptr;
}

bool PotionRules::IsAideOfGroupOpen(int groupNo) const {
    // Reads the aide without a null check, so HasRowsOfGroup has to be true first; both Can
    // methods ask it before this.
    return state.Aides().IsOpenedAide(AideOf(groupNo)->Id);
}

bool PotionRules::CanUpgradePotion(int groupNo, CanUpgradePotionErrorType& error) const {
    using enum CanUpgradePotionErrorType;

    if (!HasRowsOfGroup(groupNo)) {
        return Refuse(error, TABLE_ERROR);
    }
    if (!IsAideOfGroupOpen(groupNo)) {
        return Refuse(error, DONT_HAVE_AIDE);
    }
    // The price is checked before the level and the tries, so a player who lacks the item is told
    // that first, even in a finished group.
    if (!state.Items().CheckItemEnough(GameVariables::UpgradePotionCostId, GetUpgradePotionCost(groupNo))) {
        return Refuse(error, NOT_ENOUGH_COST);
    }
    if (IsMaxPotionUpgradeLevel(groupNo)) {
        return Refuse(error, IS_UPGRADE_ALL);
    }
    if (GetRemainPotionUpgradeTryCount(groupNo) <= 0) {
        return Refuse(error, NO_COUNT_LEFT);
    }
    return Allow(error);
}

bool PotionRules::UpgradePotion(int groupNo, int& result, CanUpgradePotionErrorType& error) {
    result = 0;
    if (!CanUpgradePotion(groupNo, error)) {
        return false;
    }
    UserPotionGroupInfoData& group = records.potionGroupInfoMap.At(groupNo);
    // A save may hold a group without its run: with no try taken it could else neither go on nor reset.
    if (group.ResultList.empty()) {
        MakePotionUpgradeResultList(groupNo);
    }
    const int tryIndex = TriesTaken(group);
    // A run drawn short of its tries ends there.
    if (tryIndex >= std::ssize(group.ResultList)) {
        return Refuse(error, CanUpgradePotionErrorType::NO_COUNT_LEFT);
    }

    // Paid before TryCount moves, since the price is worked out from the tries taken. Counting
    // first would charge the fifth try of a run at the next step's price.
    state.Items().UseItem(GameVariables::UpgradePotionCostId, GetUpgradePotionCost(groupNo),
                          LogSourceType::potion);
    const int before = HeldLevel(group.Upgrade);
    const int64_t reached = int64_t{before} + group.ResultList[tryIndex];
    const int level = static_cast<int>(std::clamp<int64_t>(reached, 0, MAX_LEVEL));
    // Reports the change really made, after the bounds: a gain of 5 from two levels below the top
    // gives 2, and a loss at level 0 gives 0.
    result = level - before;
    group.Upgrade = level;
    // The last group has no rows after it and opens nothing.
    if (level >= MAX_LEVEL && RowsOf(groupNo + 1)) {
        AddPotionData(groupNo + 1);
    }

    group.TryCount = tryIndex + 1;
    // Stops at the largest int, as one more would overflow.
    if (group.TotalTryCount < INT_MAX) {
        ++group.TotalTryCount;
    }
    services.Save(LocalSaveDataType::POTION);
    UpdatePotionStat();
    return true;
}

void PotionRules::ShowAideNotOpenNotice(int groupNo) const {
    if (const AideInfoData* aide = AideOf(groupNo)) {
        services.ShowNotice(AIDE_NOT_OPEN_TEXT, CommonUI::Highlighted(Localization::Dev(aide->Name)));
    }
}

void PotionRules::ShowUpgradePotionErrorNotice(int groupNo, CanUpgradePotionErrorType error) const {
    using enum CanUpgradePotionErrorType;

    // An error without a name is logged inside this call and then still gets the fallback text
    // below.
    if (WantsTheAide(error)) {
        ShowAideNotOpenNotice(groupNo);
        return;
    }
    ShowErrorNotice(services, error,
                    {
                        {NOT_ENOUGH_COST, LackOf{GameVariables::UpgradePotionCostId}},
                        {NO_COUNT_LEFT, NO_TRY_LEFT_TEXT},
                        {IS_UPGRADE_ALL, NO_TRY_LEFT_TEXT},
                        {TABLE_ERROR, TABLE_ERROR_TEXT},
                        {UNKOWN_ERROR, UNKNOWN_ERROR_TEXT},
                    },
                    UNDEFINED_ERROR_TEXT);
}

bool PotionRules::CanResetPotionUpgrade(int groupNo, CanResetPotionErrorType& error) const {
    using enum CanResetPotionErrorType;

    if (!HasRowsOfGroup(groupNo)) {
        return Refuse(error, TABLE_ERROR);
    }
    // With no try taken the run is untouched and there is nothing to reset.
    if (GetRemainPotionUpgradeTryCount(groupNo) >= TRIES_PER_RUN) {
        return Refuse(error, DONT_NEED_TO_RESET);
    }
    if (!IsAideOfGroupOpen(groupNo)) {
        return Refuse(error, DONT_HAVE_AIDE);
    }
    if (!state.Items().CheckItemEnough(GameVariables::ResetPotionCostId, GetResetPotionCost(groupNo))) {
        return Refuse(error, NOT_ENOUGH_COST);
    }
    if (IsMaxPotionUpgradeLevel(groupNo)) {
        return Refuse(error, IS_UPGRADE_ALL);
    }
    return Allow(error);
}

bool PotionRules::ResetPotionUpgrade(int groupNo, CanResetPotionErrorType& error) {
    // A group without a record has 0 tries left, so it is not turned away as needing no reset.
    // Asking for the record here keeps the price from being taken and At from being called for it.
    if (!CanResetPotionUpgrade(groupNo, error) || !HasPotionGroup(groupNo)) {
        return false;
    }

    state.Items().UseItem(GameVariables::ResetPotionCostId, GetResetPotionCost(groupNo),
                          LogSourceType::reset_potion);
    UserPotionGroupInfoData& group = records.potionGroupInfoMap.At(groupNo);
    group.Upgrade = 0;
    group.TryCount = 0;
    // Uses TotalTryCount, which the reset leaves alone, so a player who has tried more draws with
    // a better chance.
    MakePotionUpgradeResultList(groupNo);
    services.Save(LocalSaveDataType::POTION);
    UpdatePotionStat();
    return true;
}

void PotionRules::ShowResetPotionErrorNotice(int groupNo, CanResetPotionErrorType error) const {
    using enum CanResetPotionErrorType;

    if (WantsTheAide(error)) {
        ShowAideNotOpenNotice(groupNo);
        return;
    }
    ShowErrorNotice(services, error,
                    {
                        {DONT_NEED_TO_RESET, NO_RESET_NEEDED_TEXT},
                        {NOT_ENOUGH_COST, LackOf{GameVariables::ResetPotionCostId}},
                        {IS_UPGRADE_ALL, COMPLETED_RESET_TEXT},
                        {TABLE_ERROR, TABLE_ERROR_TEXT},
                        {UNKOWN_ERROR, UNKNOWN_ERROR_TEXT},
                    },
                    UNDEFINED_ERROR_TEXT);
}

void PotionRules::SetMaxPotionChance() {
    for (const int groupNo : TableManager::CachedPotionInfoTable().Keys()) {
        if (UserPotionGroupInfoData* group = records.potionGroupInfoMap.Find(groupNo)) {
            // Replaces the run of each group that has a record. The list holds 100 gains of 20, of
            // which the tries of one run are read; the next reset draws a normal run again.
            group->ResultList.assign(TESTING_TRIES, TESTING_GAIN);
            services.Save(LocalSaveDataType::POTION);
        }
    }
}

}  // namespace ember
