/*
 * Turns a stored preference into a consent state and opens the prompt only while that state is
 * NOT_ASKED.
 */
#include "services/ads/TrackingConsentPrompt.h"

#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "services/ports/TrackingPrompt.h"

namespace ember {
namespace {

constexpr const char* ANSWER_KEY = "tracking_consent";

}  // namespace

int TrackingConsentPrompt::State() {
    if (!Device::Current().HasTrackingPrompt()) {
        return AUTHORIZED;
    }
    return Preferences::GetInt(ANSWER_KEY, NOT_ASKED);
}

void TrackingConsentPrompt::Request(std::function<void()> then) {
    // A device without the prompt reads as AUTHORIZED, so it also takes this path and the callback
    // runs before Request returns.
    if (State() != NOT_ASKED) {
        if (then) {
            then();
        }
        return;
    }
    OpenTrackingPrompt([then = std::move(then)](bool allowed) {
        Preferences::SetInt(ANSWER_KEY, allowed ? AUTHORIZED : DENIED);
        Preferences::Flush();
        if (then) {
            then();
        }
    });
}

}  // namespace ember
