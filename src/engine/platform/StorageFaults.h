#pragma once

#include <optional>
#include <system_error>

#include "engine/async/Signal.h"

namespace ember {

/// Why the disk refused to keep what the game wrote.
enum class StorageFault {
    FULL,
    READ_ONLY,
};

/// Tells the game, on its main thread, that a write into its data folder failed because the disk is full or
/// read-only. The old file is then still in place; the player must hear that nothing new is being kept.
namespace StorageFaults {

/// Absent for a reason that is neither, such as a missing folder.
std::optional<StorageFault> Of(std::error_code reason);

/// Safe on any thread: the signal is emitted with the tasks of a coming frame.
void Report(StorageFault fault);

Signal<StorageFault>& Reported();

}  // namespace StorageFaults

/// Keeps the newest fault that the disk reported since it was made or cleared, for whoever must tell the
/// player why a piece of work failed: a full disk is no network fault. Belongs to the main thread.
class StorageFaultWatch : public Object {
public:
    StorageFaultWatch();

    std::optional<StorageFault> Last() const { return last; }
    void Clear() { last.reset(); }

private:
    std::optional<StorageFault> last;
};

}  // namespace ember
