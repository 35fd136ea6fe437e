#include "tests/support/RefusingDisk.h"

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <cstddef>

#include "engine/platform/Files.h"

namespace ember {
namespace {

/// What a write of the database fails with, as SQLite tells it: a full disk as its own file system does,
/// and a read-only one as to a connection that may not write. 0 while writes go through.
std::atomic<int> refusedWith = 0;

/// An open file of the real file system, which this wraps: its methods forward, but for the writes.
struct RefusingFile {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<RefusingFile*>(file)->real;
}

int Close(sqlite3_file* file) {
    return Real(file)->pMethods->xClose(Real(file));
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    if (const int refusal = refusedWith.load()) {
        return refusal;
    }
    return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (const int refusal = refusedWith.load()) {
        return refusal;
    }
    return Real(file)->pMethods->xTruncate(Real(file), size);
}

int Sync(sqlite3_file* file, int flags) {
    return Real(file)->pMethods->xSync(Real(file), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}

int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}

int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* result) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), result);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
}

int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}

int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

int ShmMap(sqlite3_file* file, int page, int pageSize, int extend, void volatile** mapped) {
    return Real(file)->pMethods->xShmMap(Real(file), page, pageSize, extend, mapped);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}

int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
    return Real(file)->pMethods->xFetch(Real(file), offset, amount, pages);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
    return Real(file)->pMethods->xUnfetch(Real(file), offset, pages);
}

/// The version of the methods that the default file system has, so that SQLite asks this for all of them.
constexpr int METHODS_VERSION = 3;

const sqlite3_io_methods METHODS = {
    METHODS_VERSION,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

sqlite3_vfs* realSystem = nullptr;
sqlite3_vfs refusingSystem{};

/// The real file lives right after the wrapper, in the room that SQLite gives each open file.
constexpr int REAL_FILE_OFFSET = (sizeof(RefusingFile) + alignof(std::max_align_t) - 1) /
                                 alignof(std::max_align_t) * alignof(std::max_align_t);

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapper = reinterpret_cast<RefusingFile*>(file);
    wrapper->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + REAL_FILE_OFFSET);
    const int result = realSystem->xOpen(realSystem, name, wrapper->real, flags, outFlags);
    // Without methods SQLite closes nothing, so the wrapper must have none either.
    wrapper->base.pMethods = wrapper->real->pMethods ? &METHODS : nullptr;
    return result;
}

}  // namespace

RefusingDisk::RefusingDisk() {
    realSystem = sqlite3_vfs_find(nullptr);
    refusingSystem = *realSystem;
    refusingSystem.zName = "refusing";
    refusingSystem.szOsFile = REAL_FILE_OFFSET + realSystem->szOsFile;
    refusingSystem.xOpen = Open;
    constexpr int MAKE_DEFAULT = 1;
    sqlite3_vfs_register(&refusingSystem, MAKE_DEFAULT);
}

RefusingDisk::~RefusingDisk() {
    Lift();
    sqlite3_vfs_unregister(&refusingSystem);
}

void RefusingDisk::Refuse(StorageFault fault) {
    RefuseDatabase(fault);
    Files::FailWrites(fault == StorageFault::FULL ? ENOSPC : EROFS);
}

void RefusingDisk::RefuseDatabase(StorageFault fault) {
    refusedWith = fault == StorageFault::FULL ? SQLITE_FULL : SQLITE_READONLY;
}

void RefusingDisk::Lift() {
    refusedWith = 0;
    Files::FailWrites(0);
}

}  // namespace ember
