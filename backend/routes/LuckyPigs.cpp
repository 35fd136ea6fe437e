/*
 * Turns red gems spent into coins and coins into gem prizes, with one stored row of counts for
 * each character. Two listeners move the count of gems spent up and down, and the routes raise the
 * coins taken and then the coins used. The coins earned are not stored: they are counted anew from
 * the gems spent whenever they are needed. Obtain and Use read the progress, change it, store it
 * whole and then build the answer by reading it back, so the store has to come first.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "backend/common/Currencies.h"
#include "backend/common/Integrated.h"
#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "engine/base/Random.h"
#include "sdk/cloud/lucky_pig/LuckyPigRecords.h"
#include "tables/GameVariables.h"
#include "tables/shared/EventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// The lucky pig runs on the days of each Korean month that `luckyPigConstData` names. The red gems that the
// character spends in that time fill the rows of `luckyPigData` in turn; each full row earns a coin, which
// the character takes and then spends in the pig's draw for a prize of the row at its count of coins spent.
// Each period starts afresh.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

constexpr TimeSpan KST_OFFSET = TimeSpan::FromHours(9);
/// Keeps the draws apart from every other feature's.
constexpr uint64_t DRAW_SALT = 0x6c75636b79706967;

// One row for each character, whatever the period: `period` tells which one the counts belong to,
// and no earlier period is kept.
const Schema SCHEMA{"lucky_pigs", {R"(
    CREATE TABLE lucky_pigs (
        character INTEGER PRIMARY KEY REFERENCES characters,
        period INTEGER NOT NULL,
        spent INTEGER NOT NULL,
        obtained INTEGER NOT NULL,
        used INTEGER NOT NULL,
        last_win INTEGER NOT NULL
    ) STRICT
)"}};

/// In UTC.
struct Period {
    DateTime start;
    DateTime end;

    // The start belongs to the period and the end does not.
    bool Holds(DateTime utc) const { return !(utc < start) && utc < end; }
};

// The Korean clock picks the month: at 15:00 UTC on 31 January it is already 1 February in Korea,
// so February's period is the one returned.
Period PeriodOf(Context& context) {
    const LuckyPigConstData& constData = *context.Shared().luckyPigConstData;
    const DateTime kstNow = context.now + KST_OFFSET;
    // Keeps the date below valid: an open day of 31 becomes 30 in April, and 0 becomes 1.
    const int openDay =
        std::clamp(constData.openDay, 1, DateTime::DaysInMonth(kstNow.Year(), kstNow.Month()));
    // Holds Korean midnight although it is marked UTC; taking the offset away on the next line
    // makes the mark true.
    const DateTime kstStart(kstNow.Year(), kstNow.Month(), openDay, 0, 0, 0, DateTimeKind::Utc);
    const DateTime start = kstStart - KST_OFFSET;
    return {.start = start, .end = start + TimeSpan::FromDays(constData.eventDurationDay)};
}

// `obtained` and `used` are totals for the period, so the coins in hand are their difference.
struct Progress {
    int64_t spent = 0;
    int obtained = 0;
    int used = 0;
    int lastWin = 0;
};

// A row from another period reads as zeros and stays until the next Store overwrites it. The
// starts must match exactly, so data that moves the start in mid-period also resets the counts.
Progress ProgressOf(Context& context, int characterId, const Period& period) {
    const std::optional<Row> row = context.db.First(
        "SELECT period, spent, obtained, used, last_win FROM lucky_pigs WHERE character = ?", {characterId});
    if (!row || row->Time("period") != period.start) {
        return {};
    }
    return {.spent = row->Int64("spent"),
            .obtained = row->Int("obtained"),
            .used = row->Int("used"),
            .lastWin = row->Int("last_win")};
}

// The values go in by position and must keep the order of the table's columns.
void Store(Context& context, int characterId, const Period& period, const Progress& progress) {
    context.db.Run(
        "REPLACE INTO lucky_pigs VALUES (?, ?, ?, ?, ?, ?)",
        {characterId, period.start, progress.spent, progress.obtained, progress.used, progress.lastWin});
}

const Table<LuckyPigData>& Rows(Context& context) {
    return context.Shared().luckyPigData;
}

// Compares with running totals, not with each row's own amount: with totals of 100, 300 and 600, a
// spend of 350 earns 2 coins.
int CoinsEarned(Context& context, int64_t spent) {
    const auto& rows = Rows(context);
    const auto earned = std::ranges::count_if(
        rows, [spent](const LuckyPigData& row) { return spent >= row.accPurchaseRedgemAmount; });
    return static_cast<int>(earned);
}

// Gives 0 for an empty table, not -1.
int LastIndex(Context& context) {
    return std::max(static_cast<int>(Rows(context).size()) - 1, 0);
}

// Needs `purchaseDataId` set beforehand. With rows of 100 and 200 gems, whose totals are 100 and
// 300, a spend of 150 shows 50 of 200.
void DescribeGoal(Context& context, ResponseLuckyPigDto& answer, int64_t spent, int earned) {
    const auto& rows = Rows(context);
    if (rows.empty()) {
        return;
    }
    const LuckyPigData& next = rows[static_cast<size_t>(answer.purchaseDataId)];
    answer.maxPurchaseAmount = next.purchaseRedgemAmount;
    const bool allEarned = earned >= static_cast<int>(rows.size());
    const int64_t before = next.accPurchaseRedgemAmount - next.purchaseRedgemAmount;
    const int64_t towardNext = std::clamp<int64_t>(spent - before, 0, next.purchaseRedgemAmount);
    answer.currPurchaseAmount = allEarned ? next.purchaseRedgemAmount : static_cast<int>(towardNext);
}

ResponseLuckyPigDto StateOf(Context& context, int characterId) {
    const Period period = PeriodOf(context);
    const Progress progress = ProgressOf(context, characterId, period);
    const int earned = CoinsEarned(context, progress.spent);
    ResponseLuckyPigDto answer;
    answer.eventStartTime = period.start.ToString("o");
    answer.eventEndTime = period.end.ToString("o");
    // Once every row is full or drawn, the index stays on the last row.
    answer.purchaseDataId = std::min(earned, LastIndex(context));
    answer.rewardDataId = std::min(progress.used, LastIndex(context));
    answer.leftCoinAmount = progress.obtained - progress.used;
    answer.obtainableCoinAmount = earned - progress.obtained;
    answer.usedCoinAmount = progress.used;
    answer.obtainRedgemAmount = progress.lastWin;
    DescribeGoal(context, answer, progress.spent, earned);
    return answer;
}

// Obtain and Use pass through here; Get does not, so the state can be read outside the period too.
Period RunningPeriod(Call& call) {
    const Period period = PeriodOf(call);
    if (!period.Holds(call.now)) {
        throw Refusal::ByRule("The lucky pig does not run now");
    }
    return period;
}

ResponseLuckyPigDto Get(Call& call) {
    return StateOf(call, call.characterId);
}

ResponseLuckyPigDto Obtain(Call& call) {
    const Period period = RunningPeriod(call);
    Progress progress = ProgressOf(call, call.characterId, period);
    if (progress.obtained >= CoinsEarned(call, progress.spent)) {
        throw Refusal::ByRule("No lucky pig coin waits");
    }
    ++progress.obtained;
    Store(call, call.characterId, period, progress);
    return StateOf(call, call.characterId);
}

/// A prize of the row by its rates; the last prize with a rate when the rates fall short of 1.
int Draw(const LuckyPigData& row, double roll) {
    // Stays 0 when no prize has a rate above zero.
    int prize = 0;
    double reached = 0;
    for (size_t i = 0; i < row.rewardRedgemAmount.size() && i < row.rewardRedgemRate.size(); ++i) {
        if (row.rewardRedgemRate[i] <= 0) {
            continue;
        }
        // Set before the roll is tested, so the last rated prize stands if no sum exceeds the
        // roll. With rates 0.5, 0 and 0.3, rolls of 0.6 and 0.9 both give the third prize.
        prize = row.rewardRedgemAmount[i];
        reached += row.rewardRedgemRate[i];
        if (roll < reached) {
            break;
        }
    }
    return prize;
}

ResponseLuckyPigDto Use(Call& call) {
    const Period period = RunningPeriod(call);
    Progress progress = ProgressOf(call, call.characterId, period);
    // The second test keeps the row index below in range, even if the table has fewer rows than
    // coins taken.
    if (progress.used >= progress.obtained || progress.used >= static_cast<int>(Rows(call).size())) {
        throw Refusal::ByRule("No lucky pig coin is held");
    }
    // The same character, period and count of coins used give the same roll, so `used` must go
    // into the seed and pick the row before it is raised.
    const auto seed = static_cast<uint64_t>(call.characterId) ^ DRAW_SALT ^
                      static_cast<uint64_t>(period.start.Ticks() + progress.used);
    SeededRandom draw(seed);
    const int prize = Draw(Rows(call)[static_cast<size_t>(progress.used)], draw.NextDouble());
    ++progress.used;
    progress.lastWin = prize;
    Store(call, call.characterId, period, progress);
    Currencies::Add(call, call.characterId, GameVariables::GemItemId, prize);
    return StateOf(call, call.characterId);
}

void CountRedGems(Context& context, const CurrencySpent& spent) {
    const Period period = PeriodOf(context);
    if (spent.itemId != GameVariables::GemItemId || spent.amount <= 0 || !period.Holds(context.now)) {
        return;
    }
    Progress progress = ProgressOf(context, spent.characterId, period);
    progress.spent += spent.amount;
    Store(context, spent.characterId, period, progress);
}

/// A spend given back leaves the pig's count, unless the pig has drawn on it.
void TakeBackRedGems(Context& context, const CurrencyReturned& returned) {
    // The time of the spend is tested, not the present, so gems spent before this period are not
    // taken from its count.
    const Period period = PeriodOf(context);
    if (returned.itemId != GameVariables::GemItemId || returned.amount <= 0 ||
        !period.Holds(returned.spentAt)) {
        return;
    }
    Progress progress = ProgressOf(context, returned.characterId, period);
    progress.spent = std::max<int64_t>(0, progress.spent - returned.amount);
    // With totals of 100 and 300, returning 100 of 350 leaves one coin earned: refused if two were
    // used, accepted if one was. The refusal comes before the store, so the counts stay as they
    // were.
    if (CoinsEarned(context, progress.spent) < progress.used) {
        throw Refusal::ByRule("The lucky pig has drawn on that spend");
    }
    Store(context, returned.characterId, period, progress);
}

// Puts the same state that Get answers with into the character's load.
void AddLuckyPig(Context& context, const IntegratedLoad& load) {
    load.answer.luckyPig = JsonValue(StateOf(context, load.characterId));
}

const Listener<CurrencySpent> ON_SPEND{CountRedGems};
const Listener<CurrencyReturned> ON_RETURN{TakeBackRedGems};
const Listener<IntegratedLoad> ON_LOAD{AddLuckyPig};

const Route ROUTES[] = {
    {GET, "/lucky-pig/{character}", Access::OwnCharacter, Get},
    {POST, "/lucky-pig/{character}/coin/obtain", Access::OwnCharacter, Obtain},
    {POST, "/lucky-pig/{character}/coin/use", Access::OwnCharacter, Use},
};

}  // namespace
}  // namespace ember::backend
