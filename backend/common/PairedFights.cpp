/*
 * Works out how much of a client's fight report the server believes. The reported ratios are
 * parsed and clamped, then the defender's loss is held to what the elapsed time and both powers
 * allow, and `BelievedEnding` joins these into the ending for a kind's table. Throughout, the
 * first side is the defender and the second the attacker.
 */
#include "backend/common/PairedFights.h"

#include <algorithm>

#include "backend/common/Contenders.h"
#include "backend/common/Progress.h"
#include "engine/base/Random.h"

namespace ember::backend {
namespace {

constexpr int UUID_BYTES = 16;

}  // namespace

PairedFights::Report PairedFights::ReportOf(const std::string& first, const std::string& second) {
    return {.first = Contenders::HpRatioOf(first), .second = Contenders::HpRatioOf(second)};
}

double PairedFights::Bounded(double reported, double atStart) {
    return std::clamp(reported, 0.0, atStart);
}

double PairedFights::WoundReach(Context& context, DateTime started, int attackerId, int defenderId) {
    const double fighting = (context.now - started - SHORTEST_WIN).TotalSeconds();
    if (fighting <= 0) {
        return 0;
    }
    // The floor keeps a power of zero, which `PowerOf` gives for a generated character it cannot
    // find, out of the divisions below.
    const double attacker = std::max(Progress::PowerOf(context, attackerId), Progress::LEAST_POWER);
    const double defender = std::max(Progress::PowerOf(context, defenderId), Progress::LEAST_POWER);
    // For powers of 200 against 800, five seconds after the start leave two of fighting: by time 2
    // / 4 = 0.5, by power 3 / 4 = 0.75, so the reach is 50. However long the fight lasts, it stops
    // at 75.
    const double byTime = fighting / (SHORTEST_EQUAL_FELL.TotalSeconds() * defender / attacker);
    // Each side's time to fell the other goes with the power of the other, so a side deals what it can of the
    // other's hit points as its power's share, before it falls itself.
    const double byPower = MAX_BEATEN_POWER_RATIO * attacker / defender;
    return FULL_HP * std::min({byTime, byPower, 1.0});
}

bool PairedFights::CanBeat(Context& context, int attackerId, int defenderId) {
    return Progress::PowerOf(context, defenderId) <=
           Progress::PowerOf(context, attackerId) * MAX_BEATEN_POWER_RATIO;
}

bool PairedFights::IsBelievedWin(Context& context, DateTime started, int attackerId, int defenderId,
                                 double defenderHpAtStart) {
    return context.now - started >= SHORTEST_WIN && CanBeat(context, attackerId, defenderId) &&
           WoundReach(context, started, attackerId, defenderId) >= defenderHpAtStart;
}

PairedFights::Ending PairedFights::BelievedEnding(Context& context, const Report& reported,
                                                  double defenderHpAtStart, DateTime started, int attackerId,
                                                  int defenderId) {
    const double claimed = Bounded(reported.first, defenderHpAtStart);
    // A claimed fall that is not believed turns into a full loss: the defender keeps what it
    // started with and the attacker drops to 0.
    if (claimed <= 0 && !IsBelievedWin(context, started, attackerId, defenderId, defenderHpAtStart)) {
        return {.won = false, .firstHp = defenderHpAtStart, .secondHp = 0};
    }
    const double reach = WoundReach(context, started, attackerId, defenderId);
    // The defender ends no lower than the reach allows: from 100 with a reach of 50, a claim of 10
    // becomes 50 and a claim of 70 stays.
    const double defenderHp = std::max(claimed, std::max(defenderHpAtStart - reach, 0.0));
    return {.won = defenderHp <= 0, .firstHp = defenderHp, .secondHp = Bounded(reported.second, FULL_HP)};
}

DateTime PairedFights::StaleBefore(DateTime now, int battleSeconds) {
    // For a battle of 90 seconds, this is 120 seconds before `now`.
    return now.AddSeconds(-(battleSeconds + FINISH_GRACE_SECONDS));
}

PairedFights::Page PairedFights::PageOf(Call& call) {
    const int page = call.QueryInt("page");
    const int count = call.QueryInt("count");
    Require(page >= 1 && count >= 1 && count <= MAX_PAGE, "No such page");
    // Pages count from 1, so page 3 of 20 skips 40 rows.
    return {.count = count, .offset = (page - 1) * count};
}

std::string PairedFights::NewUuid(Context& context) {
    std::string uuid;
    for (int index = 0; index < UUID_BYTES; ++index) {
        uuid += Format("{0:x2}", context.random.Range(0, 256));
    }
    return uuid;
}

std::string PairedFights::TimeText(DateTime time) {
    return time.ToString("o");
}

}  // namespace ember::backend
