/*
 * Cancels a live source, then moves it into a coroutine whose parameter keeps it alive until the
 * next frame.
 */
#include "sdk/util/CtsHelper.h"

#include "engine/async/Wait.h"

namespace ember::vantel {

void CtsHelper::CancelAndDispose(CancellationSource source) {
    if (!source.IsCancellationRequested()) {
        source.Cancel();
        DisposeAfterOneFrame(std::move(source));
    }
}

Task<> CtsHelper::DisposeAfterOneFrame([[maybe_unused]] CancellationSource source) {
    co_await NextFrame();
}

}  // namespace ember::vantel
