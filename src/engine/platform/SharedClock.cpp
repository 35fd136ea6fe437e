/*
 * Maps an 8-byte file into memory and uses it as an atomic tick count shared with other processes.
 * Map checks the file's size, the constructor tries one read, and UtcNow checks the count each
 * time, since another process may have changed it.
 */
#include "engine/platform/SharedClock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <atomic>

#include "engine/platform/FileDescriptor.h"
#include "engine/platform/Files.h"

namespace ember {
namespace {

constexpr off_t CLOCK_BYTES = sizeof(int64_t);

int64_t* Map(const std::string& path) {
    const FileDescriptor file(open(path.c_str(), O_RDWR | O_CLOEXEC));
    if (!file.IsOpen()) {
        throw FileError::FromErrno("open the shared clock", path);
    }
    struct stat status{};
    if (fstat(file.Number(), &status) != 0) {
        throw FileError::FromErrno("read the shared clock", path);
    }
    // Touching a mapped page that lies wholly past the end of its file raises SIGBUS, so an empty
    // file has to be refused before the first read.
    if (status.st_size != CLOCK_BYTES) {
        throw FileError(fmt::format("Cannot read the shared clock {}: it holds {} bytes, not {}", path,
                                    status.st_size, CLOCK_BYTES));
    }
    // The mapping stays valid after the descriptor is closed.
    void* mapped = mmap(nullptr, CLOCK_BYTES, PROT_READ | PROT_WRITE, MAP_SHARED, file.Number(), 0);
    if (mapped == MAP_FAILED) {
        throw FileError::FromErrno("map the shared clock", path);
    }
    return static_cast<int64_t*>(mapped);
}

}  // namespace

SharedClock::SharedClock(const std::string& path) : path(path), ticks(Map(path)) {
    try {
        UtcNow();
    } catch (const FileError&) {
        // The destructor does not run when the constructor throws, so the mapping is released
        // here.
        munmap(ticks, CLOCK_BYTES);
        throw;
    }
}

SharedClock::~SharedClock() {
    munmap(ticks, CLOCK_BYTES);
}

DateTime SharedClock::UtcNow() const {
    const int64_t count = std::atomic_ref(*ticks).load();
    try {
        return DateTime(count, DateTimeKind::Utc);
    } catch (const ArgumentError&) {
        throw FileError(fmt::format("Cannot read the shared clock {}: {} is no time", path, count));
    }
}

void SharedClock::SetUtcNow(DateTime utc) {
    std::atomic_ref(*ticks).store(utc.Ticks());
}

void SharedClock::Advance(TimeSpan span) {
    // This is a read and a separate store: if two processes each added 1 s at the same moment, the
    // clock could gain 1 s instead of 2.
    SetUtcNow(UtcNow() + span);
}

}  // namespace ember
