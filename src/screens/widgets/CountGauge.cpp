/*
 * Turns counts into a gauge's fill and figures; Fill and Words treat a total below 1 as asking for
 * nothing.
 */
#include "screens/widgets/CountGauge.h"

#include "engine/base/Format.h"

namespace ember::CountGauge {
namespace {

constexpr const char* PAIR_FORMAT = "{0:N0}/{1:N0}";

}  // namespace

float Fill(int used, int total) {
    // Not capped: 1 of 4 gives 0.25, 6 of 4 gives 1.5.
    return total >= 1 ? static_cast<float>(used) / static_cast<float>(total) : 0.0f;
}

std::string Words(int used, int total) {
    return total >= 1 ? Pair(used, total) : std::string();
}

std::string Pair(int64_t count, int64_t of) {
    return Format(PAIR_FORMAT, count, of);
}

}  // namespace ember::CountGauge
