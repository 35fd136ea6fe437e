#pragma once

#include "engine/platform/StorageFaults.h"

namespace ember {

/// Has the disk refuse writes, the game's files and the local backend's database alike, as a disk that fills
/// or turns read-only while the game runs. The database writes through this only when it is opened while this
/// lives, and must be closed before it goes.
class RefusingDisk {
public:
    RefusingDisk();
    ~RefusingDisk();

    RefusingDisk(const RefusingDisk&) = delete;
    RefusingDisk& operator=(const RefusingDisk&) = delete;

    /// Every write from now on fails for that reason.
    void Refuse(StorageFault fault);
    /// Only the database's writes fail, as on a disk that has room for the game's small files alone.
    void RefuseDatabase(StorageFault fault);
    /// The disk has room again.
    void Lift();
};

}  // namespace ember
