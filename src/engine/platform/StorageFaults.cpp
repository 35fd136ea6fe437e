/*
 * Sorts write errors into storage faults and passes them to subscribers on the main thread.
 */
#include "engine/platform/StorageFaults.h"

#include <cerrno>

#include "engine/async/MainThread.h"
#include "engine/base/Resettable.h"

namespace ember {
namespace {

Resettable<Signal<StorageFault>> reported;

}  // namespace

std::optional<StorageFault> StorageFaults::Of(std::error_code reason) {
    // In these two categories the value is an errno number; in another one the same number may
    // mean something else.
    if (reason.category() != std::generic_category() && reason.category() != std::system_category()) {
        return std::nullopt;
    }
    switch (reason.value()) {
        case ENOSPC:
        case EDQUOT:
            return StorageFault::FULL;
        case EROFS:
        case EACCES:
        case EPERM:
            return StorageFault::READ_ONLY;
        default:
            return std::nullopt;
    }
}

void StorageFaults::Report(StorageFault fault) {
    // The emission is queued, so a watch's Last may still be unset right after Report returns.
    MainThread::Post([fault] { Reported().Emit(fault); });
}

Signal<StorageFault>& StorageFaults::Reported() {
    return *reported;
}

StorageFaultWatch::StorageFaultWatch() {
    StorageFaults::Reported().Subscribe(this, [this](StorageFault fault) { last = fault; });
}

}  // namespace ember
