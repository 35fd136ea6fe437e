/*
 * Cancels a source at once but keeps it alive until the next frame, so that waits can still see
 * the cancellation.
 */
#include "ui/tasks/CtsHelper.h"

#include "engine/async/Wait.h"

namespace ember {

void CtsHelper::CancelAndDispose(std::optional<CancellationSource> source) {
    if (source && !source->IsCancellationRequested()) {
        source->Cancel();
        DisposeAfterOneFrame(std::move(*source));
    }
}

// The parameter lives in the coroutine's frame, so the wait alone holds the source.
Task<> CtsHelper::DisposeAfterOneFrame([[maybe_unused]] CancellationSource source) {
    co_await NextFrame();
}

}  // namespace ember
