#include "tests/support/TemporaryFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/platform/Files.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

// Only folders made under this name are locked, so the older unlocked ones of a run still going are kept.
constexpr std::string_view PREFIX = "emberhorn-test-locked-";
// Between making a folder and locking it, another process could take it for abandoned; this is far longer.
constexpr std::chrono::seconds YOUNGEST_ABANDONED{10};

int OpenFolder(const std::string& path) {
    return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool TryLock(const FileDescriptor& folder) {
    return folder.IsOpen() && flock(folder.Number(), LOCK_EX | LOCK_NB) == 0;
}

/// A folder of ours, neither just made nor locked by a live owner; it is locked while it goes.
void RemoveIfAbandoned(const fs::path& path) {
    struct stat status{};
    if (!path.filename().string().starts_with(PREFIX) || lstat(path.c_str(), &status) != 0 ||
        !S_ISDIR(status.st_mode) || status.st_uid != geteuid()) {
        return;
    }
    if (std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(status.st_mtime) <
        YOUNGEST_ABANDONED) {
        return;
    }
    const FileDescriptor folder(OpenFolder(path));
    if (TryLock(folder)) {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
}

std::string MakeFolder() {
    static std::once_flag swept;
    std::call_once(swept, TemporaryFolder::RemoveAbandoned);
    std::string path = fs::temp_directory_path() / (std::string(PREFIX) + "XXXXXX");
    if (!mkdtemp(path.data())) {
        throw FileError::FromErrno("create", path);
    }
    return path;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : path(MakeFolder()), lock(OpenFolder(path)) {
    if (!TryLock(lock)) {
        const FileError error = FileError::FromErrno("lock", path);
        rmdir(path.c_str());
        throw error;
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) {
        // Something still writes into it: a thread or a process that outlived the test.
        ADD_FAILURE() << "The temporary folder " << path << " could not be removed: " << error.message();
    }
}

void TemporaryFolder::RemoveAbandoned() {
    std::error_code error;
    for (fs::directory_iterator entry(fs::temp_directory_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        RemoveIfAbandoned(entry->path());
    }
}

}  // namespace ember
