/*
 * Holds the shared checks that let a client's fight report be parsed, bounded and believed, along
 * with the cutoff for abandoned fights and the paging and ids of records. `IsBelievedWin` relies
 * on `IsWithinReach`, so offering an opponent and counting a win can follow one rule.
 */
#include "backend/routes/PairedFights.h"

#include <algorithm>

#include "backend/routes/Contenders.h"
#include "backend/routes/Progress.h"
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

bool PairedFights::IsBelievedWin(Context& context, DateTime started, int attackerId, int defenderId) {
    return context.now - started >= SHORTEST_WIN && IsWithinReach(context, attackerId, defenderId);
}

bool PairedFights::IsWithinReach(Context& context, int attackerId, int defenderId) {
    // The limit is inclusive: at power 1000 an attacker reaches a defender of 3000 but not one of
    // 3001.
    return Progress::PowerOf(context, defenderId) <=
           Progress::PowerOf(context, attackerId) * MAX_BEATEN_POWER_RATIO;
}

DateTime PairedFights::StaleBefore(DateTime now, int battleSeconds) {
    // For a fight of 120 seconds the cutoff lies 150 seconds back, including the grace.
    return now.AddSeconds(-(battleSeconds + FINISH_GRACE_SECONDS));
}

PairedFights::Page PairedFights::PageOf(Call& call) {
    const int page = call.QueryInt("page");
    const int count = call.QueryInt("count");
    Require(page >= 1 && count >= 1 && count <= MAX_PAGE, "No such page");
    return {.count = count, .offset = (page - 1) * count};
}

std::string PairedFights::NewUuid(Context& context) {
    std::string uuid;
    for (int index = 0; index < UUID_BYTES; ++index) {
        // Two hex digits per byte, zero-padded, make 32 characters without hyphens.
        uuid += Format("{0:x2}", context.random.Range(0, 256));
    }
    return uuid;
}

std::string PairedFights::TimeText(DateTime time) {
    return time.ToString("o");
}

}  // namespace ember::backend
