/*
 * Runs the special relic pages: how far each has come, whether a try or a reset is allowed, what
 * it costs and what it changes. The Can methods name the first reason to refuse; the acting
 * methods repeat that check, then pay, change the page, rebuild the stats and save. A try takes
 * its points from the page's CachedResultList at the index of the tries already taken, so the
 * outcome is settled when the list is rolled, not when the try is paid. The stat map is derived
 * from the levels and must be rebuilt whenever they change.
 */
#include "player/rules/relics/SpecialRelicRules.h"

#include <numeric>

#include "core/log/DebugWrapper.h"
#include "engine/base/Random.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Refusals.h"
#include "player/rules/items/ItemRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/RelicRows.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

constexpr TextId PAGE_NOT_OPEN_TEXT{10310};
// Tries and resets both refuse a page at its highest total, each with its own text: this one
// answers a try, the next one a reset.
constexpr TextId PAGE_AT_MAX_TEXT{9980};
constexpr TextId PAGE_COMPLETE_TEXT{9473};
constexpr TextId NO_TRY_LEFT_TEXT{10059};
constexpr TextId NOT_ENOUGH_TICKETS_TEXT{10464};
constexpr TextId NOTHING_TO_RESET_TEXT{10157};

constexpr int TRIES = GameVariables::MaxSpecialRelicUpgradeTryCount;
constexpr int MAX_LEVEL = GameVariables::MaxSpecialRelicLevel;
constexpr int MAX_PAGE_LEVEL = GameVariables::MaxTotalSpecialRelicLevel;
constexpr int FIRST_ORDER = 1;
constexpr int LAST_ORDER = 6;

/// A page that falls short ends above this total.
constexpr int LEAST_SHORT_TOTAL = 81;

/// A page whose rows cannot reach the target keeps the last roll after this many.
constexpr int MOST_ROLLS = 10'000;

// The price of a try on a snapshot, by page.
constexpr int SNAPSHOT_PRICE_PER_PAGE = 15;
// A try costs 15 + 285 = 300 on page 1 and 315 on page 2.
constexpr int SNAPSHOT_BASE_PRICE = 285;

constexpr int RESET_PRICE_PER_PAGE = 500;
// A reset costs 500 + 9500 = 10,000 on page 1 and 11,000 on page 3.
constexpr int RESET_BASE_PRICE = 9500;

/// The chance in percent that a roll completes the page, by the tries that the page has ever had.
struct LuckyChance {
    int belowTries;
    double chance;
};

// The steps must stay in rising order of tries, since the first that fits is taken. A page with 49
// tries in all has a chance of 2.5, one with 50 has 5, and from 350 on no step fits and
// MOST_LUCKY_CHANCE applies.
constexpr LuckyChance LUCKY_CHANCES[] = {{50, 2.5}, {150, 5}, {250, 15}, {350, 30}};
constexpr double MOST_LUCKY_CHANCE = 50;

double LuckyChanceOf(int totalTries) {
    for (const LuckyChance& step : LUCKY_CHANCES) {
        if (totalTries < step.belowTries) {
            return step.chance;
        }
    }
    return MOST_LUCKY_CHANCE;
}

// A save can hold any level and any count of tries: they are read within the levels and the run.
int HeldLevel(int level) {
    return std::clamp(level, 0, MAX_LEVEL);
}

// The result doubles as the index of the next try in CachedResultList, so it must not be negative.
// At TRIES the run is used up.
int TriesTaken(const UserSpecialRelicData& page) {
    return std::clamp(page.UsedUpgradeCount, 0, TRIES);
}

const SpecialRelicInfoData* RowOf(int64_t id) {
    return TableManager::SpecialRelicInfoTable().GetValue(id);
}

const std::vector<const SpecialRelicInfoData*>* RowsOfPage(int pageNo) {
    return TableManager::CachedSpecialRelicInfoTable().GetValue(pageNo);
}

}  // namespace

SpecialRelicRules& PlayerState::SpecialRelics() {
    return Rule<SpecialRelicRules>();
}

UserSpecialRelicData* SpecialRelicRules::GetSpecialRelicData(int pageNo) const {
    return records.specialRelicDatabase.dataMap.Find(pageNo);
}

// A page without a record has 0 tries left, the same as one that is used up. It can therefore not
// be tried, but CanResetSpecialRelic does not see it as untouched either.
int SpecialRelicRules::GetRemainSpecialRelicUpgradeCount(int pageNo) const {
    const UserSpecialRelicData* page = GetSpecialRelicData(pageNo);
    return page ? TRIES - TriesTaken(*page) : 0;
}

// Order is used directly as an index into RelicLevels, so it is checked at both ends first. A
// missing row, page or place gives level 0, which earns no stat.
int SpecialRelicRules::GetSpecialRelicLevel(int64_t id) const {
    const SpecialRelicInfoData* row = RowOf(id);
    const UserSpecialRelicData* page = row ? GetSpecialRelicData(row->PageNo) : nullptr;
    if (!page || row->Order < 0 || row->Order >= std::ssize(page->RelicLevels)) {
        return 0;
    }
    return HeldLevel(page->RelicLevels[row->Order]);
}

int SpecialRelicRules::GetSpecialRelicTotalLevel(int pageNo) const {
    const UserSpecialRelicData* page = GetSpecialRelicData(pageNo);
    if (!page) {
        return 0;
    }
    // A save may hold levels outside the six places of the relics: they belong to none.
    int total = 0;
    // Places count from 1, so index 0 is passed over, and a list that is too short is read only as
    // far as it goes.
    for (int order = FIRST_ORDER; order <= LAST_ORDER && order < std::ssize(page->RelicLevels); ++order) {
        total += HeldLevel(page->RelicLevels[order]);
    }
    return total;
}

// This counts levels, not tries: one try can raise it by several.
int SpecialRelicRules::GetSpecialRelicSpecialUpgradeCount(int pageNo) const {
    return GetSpecialRelicTotalLevel(pageNo);
}

// Page 1 has none before it. Page 3 opens when the total of page 2 reaches MAX_PAGE_LEVEL; a page
// without a record totals 0 and keeps the next one shut.
bool SpecialRelicRules::IsOpenedSpecialRelic(int pageNo) const {
    return pageNo == 1 || GetSpecialRelicTotalLevel(pageNo - 1) >= MAX_PAGE_LEVEL;
}

// The list starts at index 0, so page 1 reads its first price. Without a list the price is the
// largest Decimal, so that missing data makes a try unaffordable rather than free.
Decimal SpecialRelicRules::GetUpgradeSpecialRelicCostByPageNo(int pageNo) {
    const auto& prices = SharedData().specialRelicCostData;
    return prices.empty() ? Decimal::MaxValue() : Decimal(prices.Clamped(pageNo - 1).costValue);
}

// Gives null when there is no list, where the method above gives the highest price. The pointer
// leads into the shared data, so the caller does not own it.
const vantel::SpecialRelicCostData* SpecialRelicRules::GetSpecialRelicCostDataById(int pageNo) {
    const auto& prices = SharedData().specialRelicCostData;
    return prices.empty() ? nullptr : &prices.Clamped(pageNo - 1);
}

Decimal SpecialRelicRules::GetUpgradeSpecialRelicCost(int pageNo) const {
    if (PricesFromServer()) {
        return GetUpgradeSpecialRelicCostByPageNo(pageNo);
    }
    return Decimal(SNAPSHOT_PRICE_PER_PAGE * pageNo + SNAPSHOT_BASE_PRICE);
}

Decimal SpecialRelicRules::GetResetSpecialRelicCost(int pageNo) {
    return Decimal(pageNo) * RESET_PRICE_PER_PAGE + RESET_BASE_PRICE;
}

// The order of the checks decides which reason the player is told: a complete page is reported as
// such even if its tries have run out too. Nothing is spent here.
bool SpecialRelicRules::CanUpgradeSpecialRelic(int pageNo, CanUpgradeSpecialRelicErrorType& errorType) const {
    using enum CanUpgradeSpecialRelicErrorType;

    if (!GetSpecialRelicData(pageNo)) {
        return Refuse(errorType, UNKOWN_ERROR);
    }
    if (!IsOpenedSpecialRelic(pageNo)) {
        return Refuse(errorType, IS_NOT_OPEN);
    }
    if (GetSpecialRelicTotalLevel(pageNo) >= MAX_PAGE_LEVEL) {
        return Refuse(errorType, IS_MAX_LEVEL);
    }
    if (GetRemainSpecialRelicUpgradeCount(pageNo) <= 0) {
        return Refuse(errorType, NOT_ENOUGH_REMAIN_COUNT);
    }
    if (!state.Items().CheckItemEnough(GameVariables::UpgradeSpecialRelicCostId,
                                       GetUpgradeSpecialRelicCost(pageNo))) {
        return Refuse(errorType, NOT_ENOUGH_COST);
    }
    return Allow(errorType);
}

bool SpecialRelicRules::UpgradeSpecialRelic(int pageNo, CanUpgradeSpecialRelicErrorType& errorType) {
    if (!CanUpgradeSpecialRelic(pageNo, errorType)) {
        return false;
    }
    UserSpecialRelicData& page = *GetSpecialRelicData(pageNo);
    // A save may hold a page without its roll: with no try taken it could else neither go on nor reset.
    if (page.CachedResultList.empty()) {
        page.CachedResultList = MakeSpecialRelicResultList(pageNo);
    }
    const int tryIndex = TriesTaken(page);
    // This comes before the payment, so a page whose roll is empty or too short costs the player
    // nothing.
    if (tryIndex >= std::ssize(page.CachedResultList)) {
        return Refuse(errorType, CanUpgradeSpecialRelicErrorType::TABLE_ERROR);
    }
    if (!state.Items().UseItem(GameVariables::UpgradeSpecialRelicCostId, GetUpgradeSpecialRelicCost(pageNo),
                               LogSourceType::special_relic)) {
        return Refuse(errorType, CanUpgradeSpecialRelicErrorType::NOT_ENOUGH_COST);
    }

    // Levels and counts change only after the payment has gone through; a refusal above leaves
    // them as they were.
    DealLevels(page.RelicLevels, page.CachedResultList[tryIndex]);
    // The count stops at INT_MAX, since going past it would overflow. It feeds LuckyChanceOf,
    // where a negative count would fall back to the lowest chance.
    if (page.TotalUpgradeCount < INT_MAX) {
        ++page.TotalUpgradeCount;
    }
    // Set from the clamped index rather than counted up, which also mends a saved count outside
    // the run: -3 is read as 0 and becomes 1.
    page.UsedUpgradeCount = tryIndex + 1;
    UpdateSpecialRelicStat();
    services.Save(LocalSaveDataType::SPECIAL_RELIC);
    return true;
}

// Every try starts at the first relic, so the relics reach the top in their order; one at the top moves the
// start past it for the rest of the try.
void SpecialRelicRules::DealLevels(std::vector<int>& levels, int points) {
    // The loop below writes up to index 6, so at least seven entries must exist; added ones start
    // at 0.
    levels.resize(std::max<size_t>(levels.size(), LAST_ORDER + 1));
    std::ranges::transform(levels, levels.begin(), HeldLevel);
    int start = FIRST_ORDER;
    int order = start;
    // With relic 1 at the top and 6 points to deal, the start moves to 2, relics 2 to 6 take one
    // each, and the last point goes to relic 2 again. Passing a relic at the top spends no point.
    // Once the start is past relic 6 the loop ends, and points still left are dropped.
    while (points > 0 && start <= LAST_ORDER) {
        if (levels[order] >= MAX_LEVEL) {
            start = order + 1;
            order = start;
            continue;
        }
        ++levels[order];
        --points;
        order = order < LAST_ORDER ? order + 1 : start;
    }
}

void SpecialRelicRules::ShowUpgradeSpecialRelicErrorNotice(CanUpgradeSpecialRelicErrorType errorType) const {
    using enum CanUpgradeSpecialRelicErrorType;

    switch (errorType) {
        case NONE:
            return;
        case IS_NOT_OPEN:
            return services.ShowNotice(PAGE_NOT_OPEN_TEXT);
        case IS_MAX_LEVEL:
            return services.ShowNotice(PAGE_AT_MAX_TEXT);
        case NOT_ENOUGH_REMAIN_COUNT:
            return services.ShowNotice(NO_TRY_LEFT_TEXT);
        case NOT_ENOUGH_COST:
            return services.ShowNotice(NOT_ENOUGH_TICKETS_TEXT);
        case TABLE_ERROR:
            return services.ShowNotice(TABLE_ERROR_TEXT);
        case UNKOWN_ERROR:
            return services.ShowNotice(UNKNOWN_ERROR_TEXT);
        default:
            DebugWrapper::LogErrorFormat("{0}은 정의되지 않은 타입", static_cast<int>(errorType));
            return services.ShowNotice(UNEXPECTED_ERROR_TEXT);
    }
}

// A page with no try taken is refused before the price is looked at, so nobody pays to reset
// nothing. A complete page stays complete, which also keeps the next page open, as
// IsOpenedSpecialRelic reads the current total each time.
bool SpecialRelicRules::CanResetSpecialRelic(int pageNo, CanResetSpecialRelicErrorType& errorType) const {
    using enum CanResetSpecialRelicErrorType;

    if (!IsOpenedSpecialRelic(pageNo)) {
        return Refuse(errorType, IS_NOT_OPEN);
    }
    if (GetRemainSpecialRelicUpgradeCount(pageNo) >= TRIES) {
        return Refuse(errorType, DONT_NEED_TO_RESET);
    }
    if (GetSpecialRelicTotalLevel(pageNo) >= MAX_PAGE_LEVEL) {
        return Refuse(errorType, IS_MAX_LEVEL);
    }
    if (!state.Items().CheckItemEnough(GameVariables::ResetSpecialRelicCostId,
                                       GetResetSpecialRelicCost(pageNo))) {
        return Refuse(errorType, NOT_ENOUGH_COST);
    }
    return Allow(errorType);
}

bool SpecialRelicRules::ResetSpecialRelic(int pageNo, CanResetSpecialRelicErrorType& errorType) {
    if (!CanResetSpecialRelic(pageNo, errorType)) {
        return false;
    }
    UserSpecialRelicData* page = GetSpecialRelicData(pageNo);
    // Page 1 counts as open even without a record, and a missing record shows no tries left, so
    // such a page can pass the check above. It is stopped here, before the payment.
    if (!page) {
        return Refuse(errorType, CanResetSpecialRelicErrorType::UNKOWN_ERROR);
    }
    if (!state.Items().UseItem(GameVariables::ResetSpecialRelicCostId, GetResetSpecialRelicCost(pageNo),
                               LogSourceType::special_relic)) {
        return Refuse(errorType, CanResetSpecialRelicErrorType::NOT_ENOUGH_COST);
    }

    // TotalUpgradeCount is left alone on purpose: the new roll below draws its chance from it, so
    // tries spent on failed runs still count.
    page->UsedUpgradeCount = 0;
    std::ranges::fill(page->RelicLevels, 0);
    page->CachedResultList = MakeSpecialRelicResultList(pageNo);
    services.Save(LocalSaveDataType::SPECIAL_RELIC);
    UpdateSpecialRelicStat();
    return true;
}

void SpecialRelicRules::ShowResetSpecialRelicErrorNotice(CanResetSpecialRelicErrorType errorType) const {
    using enum CanResetSpecialRelicErrorType;

    switch (errorType) {
        case NONE:
            return;
        case IS_NOT_OPEN:
            return services.ShowNotice(PAGE_NOT_OPEN_TEXT);
        case DONT_NEED_TO_RESET:
            return services.ShowNotice(NOTHING_TO_RESET_TEXT);
        case IS_MAX_LEVEL:
            return services.ShowNotice(PAGE_COMPLETE_TEXT);
        case NOT_ENOUGH_COST:
            return services.ShowLackOfResourceNotice(GameVariables::ResetSpecialRelicCostId, false);
        case TABLE_ERROR:
            return services.ShowNotice(MISSING_DATA_TEXT);
        case UNKOWN_ERROR:
            return services.ShowNotice(UNKNOWN_ERROR_TEXT);
        default:
            DebugWrapper::LogErrorFormat("{0}은 정의되지 않은 타입", static_cast<int>(errorType));
            return services.ShowNotice(UNDEFINED_ERROR_TEXT);
    }
}

// The outcome is drawn first, then whole lists are rolled until one fits it. The gains of an
// accepted list are never adjusted one by one.
std::vector<int> SpecialRelicRules::MakeSpecialRelicResultList(int pageNo) {
    const UserSpecialRelicData* page = GetSpecialRelicData(pageNo);
    const double luckyChance = LuckyChanceOf(page ? page->TotalUpgradeCount : 0);
    const bool isLucky = Random::Range(0.0, 100.0) < luckyChance;
    const auto* rows = RowsOfPage(pageNo);
    if (!rows || rows->empty()) {
        return {};
    }

    const int highestGain = static_cast<int>(rows->size());
    // A lucky list must reach MAX_PAGE_LEVEL and may go beyond it, since DealLevels drops the
    // surplus. Any other must land between 81 and one below the maximum, so a failed page still
    // comes close.
    const auto accepts = [&](int sum) {
        return isLucky ? sum >= MAX_PAGE_LEVEL : sum >= LEAST_SHORT_TOTAL && sum < MAX_PAGE_LEVEL;
    };
    // Six rows can give at most 6 x 20 = 120, so repeating can succeed. Four rows give at most 80,
    // no list could be accepted, and a single roll is enough.
    const int rolls = highestGain * TRIES >= LEAST_SHORT_TOTAL ? MOST_ROLLS : 1;
    std::vector<int> gains(TRIES);
    for (int roll = 0; roll < rolls; ++roll) {
        for (int& gain : gains) {
            gain = Random::Range(1, highestGain + 1);
        }
        if (accepts(std::accumulate(gains.begin(), gains.end(), 0))) {
            break;
        }
    }
    return gains;
}

// Level 1 gives the plain StatValue and each further level adds AddStatValue: 10 with a growth of
// 2 gives 16 at level 4. Level 0 would also give StatValue, so callers must leave out relics that
// have no level.
StatData SpecialRelicRules::GetSpecialRelicStatData(int64_t id, int level) {
    const SpecialRelicInfoData* row = RowOf(id);
    if (!row) {
        return {};
    }
    return {row->StatType, row->StatValue + std::max(0.0, row->AddStatValue * (level - 1))};
}

void SpecialRelicRules::UpdateSpecialRelicStat() {
    StatMap& stats = state.StatsOf(StatSource::SPECIAL_RELIC);
    // The map is rebuilt from nothing; without the clearing, each call would add all the relics
    // once more.
    stats.Clear();
    for (const auto& [pageNo, page] : records.specialRelicDatabase.dataMap) {
        const auto* rows = RowsOfPage(pageNo);
        if (!rows) {
            continue;
        }
        for (const SpecialRelicInfoData* row : *rows) {
            if (const int level = GetSpecialRelicLevel(row->Id); level > 0) {
                stats.Add(GetSpecialRelicStatData(row->Id, level));
            }
        }
    }
}

// Reads the map as UpdateSpecialRelicStat last left it and does not look at the levels.
double SpecialRelicRules::GetSpecialRelicStatValue(StatType type) {
    return state.StatsOf(StatSource::SPECIAL_RELIC)[type];
}

}  // namespace ember
