#include "screens/widgets/CountGauge.h"

#include "engine/base/Format.h"

namespace ember::CountGauge {
namespace {

constexpr const char* GAUGE_FORMAT = "{0:N0}/{1:N0}";

}  // namespace

float Fill(int used, int total) {
    return total >= 1 ? static_cast<float>(used) / static_cast<float>(total) : 0.0f;
}

std::string Words(int used, int total) {
    return total >= 1 ? Format(GAUGE_FORMAT, used, total) : std::string();
}

}  // namespace ember::CountGauge
