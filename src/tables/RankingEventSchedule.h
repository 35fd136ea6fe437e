#pragma once

#include "engine/base/DateTime.h"

namespace ember::vantel {
struct RankingEventRotationData;
}

/// When a rotating ranking event runs, in days since the server was created.
namespace ember::GameExtensions {

bool IsOnDurationRankingEvent(const vantel::RankingEventRotationData& target);

/// The midnight at which the current cycle began, or the first one will.
DateTime GetStartTime(const vantel::RankingEventRotationData& eventRotationData, DateTime serverOpenDate,
                      DateTime currentDate);

}  // namespace ember::GameExtensions
