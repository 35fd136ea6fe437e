#include "tools/drive/LastingClock.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/StorageFaults.h"

namespace ember {
namespace {

constexpr std::string_view FILE_NAME = "drive-clock.txt";
constexpr TimeSpan WRITTEN_AHEAD = TimeSpan::FromMinutes(1);

DateTime StartFrom(const std::string& path) {
    const std::optional<std::string> text = Files::ReadIfExists(path);
    return text ? DateTime::Parse(*text) : VirtualClock::DefaultStart();
}

}  // namespace

LastingClock::LastingClock(const std::string& dataFolder, const std::string& sharedClockPath)
    : path(Files::PathInside(dataFolder, FILE_NAME)), clock(StartFrom(path)) {
    if (!sharedClockPath.empty()) {
        shared.emplace(sharedClockPath);
    }
}

LastingClock::~LastingClock() {
    try {
        if (written) {
            Write(Clock::UtcNow());
        }
    } catch (const FileError& error) {
        Log::Warning(error.what());
    }
}

void LastingClock::Advance(TimeSpan span) {
    const DateTime next = Clock::UtcNow() + span;
    if (!written || next > *written) {
        Write(next + WRITTEN_AHEAD);
    }
    clock.SetUtcNow(next);
    if (shared) {
        shared->Advance(span);
    }
}

void LastingClock::Write(DateTime time) {
    try {
        Files::Write(path, time.ToString("o"), {.durable = false});
    } catch (const FileError& error) {
        // A disk that refuses this refuses the saves too, so none can come from the future: the game goes on
        // to show what it does on such a disk.
        if (!StorageFaults::Of(error.reason)) {
            throw;
        }
        if (!isRefused) {
            Log::Warning(error.what());
        }
        isRefused = true;
    }
    written = time;
}

}  // namespace ember
