#pragma once

#include "sdk/cloud/hot_time/HotTimeRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The hot times: windows of extra gold and experience that the server defines. The shared tables say when
/// they run, and the server says whether the player's own buff runs and how often it may still be started.
class HotTimeCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    /// Whether the server time lies in the event period, both ends included.
    bool IsHotTimeEventOnDuration() const;
    float HotTimeReloadSeconds() const;

    /// Gives the user state the hot times that apply now: those of the event period while it runs, if it has
    /// its own, and the usual ones otherwise.
    void RefreshHottime();

    /// Keeps a successful answer.
    Task<vantel::HotTimeDto> GetHotTimeStatusAsync();
    Task<vantel::HotTimeDto> HotTimeStartAsync();

    /// Asks for the status every `delay` seconds of game time, for as long as the session lasts.
    Task<> IeHotTimeRefresh(float delay);

    /// The last successful status; empty until then.
    const vantel::HotTimeDto& HotTimeDto() const { return hotTimeDto; }

private:
    Task<> RefreshStatus();

    vantel::HotTimeDto hotTimeDto;
};

}  // namespace ember
