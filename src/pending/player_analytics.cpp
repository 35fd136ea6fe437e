/*
 * Returns a separate AnalyticsServices object per call, so two callers share no instance.
 */
#include "player/services/AnalyticsServices.h"

namespace ember {

std::unique_ptr<AnalyticsServices> AnalyticsServices::MakeLive() {
    return std::make_unique<AnalyticsServices>();
}

}  // namespace ember
