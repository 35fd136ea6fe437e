/*
 * Chooses which hot time rows apply now and keeps the server's status of the player's buff. The
 * two run apart: `RefreshHottime` works from the shared tables and the server clock, while the
 * refresh loop asks the server and updates the stored status.
 */
#include "session/hot_time/HotTimeCalls.h"

#include "core/log/DebugWrapper.h"
#include "core/time/TimeManager.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Wait.h"
#include "engine/base/DateTime.h"
#include "sdk/cloud/hot_time/HotTimeRequests.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/QXVantelManager.h"
#include "session/ports/HotTimeRows.h"
#include "tables/shared/HotTimeRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

/// A bound that cannot be read leaves the period closed.
bool IsOnDuration(const std::string& start, const std::string& end, DateTime now) {
    const std::optional<DateTime> from = DateTime::TryParse(start);
    const std::optional<DateTime> to = DateTime::TryParse(end);
    return from && to && *from <= now && now <= *to;
}

}  // namespace

bool HotTimeCalls::IsHotTimeEventOnDuration() const {
    const vantel::HotTimeDurationData& duration = *session.Static().Shared().hotTimeDurationData;
    // Uses the server's time in Korea, so the device clock does not decide the period.
    return IsOnDuration(duration.startEventTime, duration.endEventTime, TimeManager::ServerTimeKstNow());
}

float HotTimeCalls::HotTimeReloadSeconds() const {
    return session.Static().Shared().hotTimeDurationData->reloadSeconds;
}

void HotTimeCalls::RefreshHottime() {
    const vantel::SharedStaticDataWrapper& shared = session.Static().Shared();
    // The event rows need both the switch and the period; with the switch off the bounds are not
    // even parsed.
    const bool isEvent = shared.hotTimeDurationData->isHotTimeEventActivate && IsHotTimeEventOnDuration();
    ReplaceHottimeData((isEvent ? shared.hotTimeEvent : shared.hotTime).Rows());
}

Task<vantel::HotTimeDto> HotTimeCalls::GetHotTimeStatusAsync() {
    vantel::HotTimeDto status = co_await Cloud<vantel::HotTimeRequests>().GetHotTimeStatus(Token());
    // A refusal reaches the caller but leaves the last good status in place.
    if (status.IsSuccess()) {
        hotTimeDto = status;
    }
    co_return status;
}

// The answer is not stored, so `HotTimeDto` shows the start only after a later status read.
Task<vantel::HotTimeDto> HotTimeCalls::HotTimeStartAsync() {
    return Cloud<vantel::HotTimeRequests>().HotTimeStart(Token());
}

Task<> HotTimeCalls::IeHotTimeRefresh(float delay) {
    while (true) {
        // Not awaited, so the delay does not wait for the server's answer.
        RefreshStatus();
        co_await Delay(delay);
    }
}

Task<> HotTimeCalls::RefreshStatus() {
    try {
        co_await GetHotTimeStatusAsync();
    } catch (const OperationCanceled&) {
        // Caught ahead of the general handler, so a cancelled read is not logged as a failure.
        throw;
    } catch (const std::exception& error) {
        DebugWrapper::LogWarningFormat("[QXVANTEL] The hot time status could not be read - {0}",
                                       error.what());
    }
}

}  // namespace ember
