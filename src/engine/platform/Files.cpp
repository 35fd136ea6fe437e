/*
 * Reads, writes, lists and renames files through POSIX calls and std::filesystem, and turns
 * failures into FileError. A write to an ordinary path goes through a Draft: the bytes are
 * completed in a temporary file beside the target, which then takes the target's name in one step.
 * Devices and pipes are written in place instead. The planned fault is the one piece of state that
 * all writes share, and it is checked before anything on the disk is touched.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>

#include "engine/platform/FileDescriptor.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

constexpr mode_t OWNER_ONLY_MODE = 0600;
constexpr mode_t ORDINARY_MODE = 0666;
constexpr size_t READ_BLOCK_SIZE = 64 * 1024;

// The errno that every write fails with, or 0. No Resettable: the worker thread may write while statics are
// reset, and a test that plans a fault ends it.
std::atomic<int> plannedWriteFault = 0;

FileError Failure(std::string_view action, const std::string& path, std::error_code reason) {
    return FileError(fmt::format("Cannot {} {}: {}", action, path, reason.message()), reason);
}

// A bare name such as "save.dat" has no parent, so it gives ".", which can be opened and synced
// like any other folder.
std::string FolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

/// The size that an ordinary file has now, or 0 where it has none.
size_t SizeNow(const FileDescriptor& file) {
    struct stat status{};
    if (fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return 0;
    }
    return static_cast<size_t>(status.st_size);
}

std::string ReadToEnd(const FileDescriptor& file, const std::string& path) {
    // Room for the whole file at once, so that a large asset is not copied again each time the text grows.
    std::string bytes;
    bytes.reserve(SizeNow(file));
    std::array<char, READ_BLOCK_SIZE> block;
    // Zero means the end of the file and stops the loop, while -1 counts as true and reaches the
    // errno check. A read interrupted by a signal is tried again. The reserved size is only a
    // hint, so a file that grows meanwhile is still read to its end.
    while (const ssize_t count = read(file.Number(), block.data(), block.size())) {
        if (count > 0) {
            bytes.append(block.data(), count);
        } else if (errno != EINTR) {
            throw FileError::FromErrno("read", path);
        }
    }
    return bytes;
}

void WriteAll(const FileDescriptor& file, std::string_view bytes, const std::string& path) {
    // A write may take fewer bytes than it was given: if 4 of 10 are taken, the next pass offers
    // the other 6.
    while (!bytes.empty()) {
        const ssize_t count = write(file.Number(), bytes.data(), bytes.size());
        if (count >= 0) {
            bytes.remove_prefix(count);
        } else if (errno != EINTR) {
            throw FileError::FromErrno("write", path);
        }
    }
}

void ThrowIfWritesFail(const std::string& path) {
    if (const int reason = plannedWriteFault.load()) {
        throw Failure("write", path, {reason, std::generic_category()});
    }
}

/// A device or a pipe, which a new file in its place would cut off from its reader.
bool IsSpecialFile(const std::string& path) {
    struct stat status{};
    return stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

/// There is no disk behind such a file to wait for, and no old content to keep whole.
void WriteThrough(const std::string& path, std::string_view bytes) {
    ThrowIfWritesFail(path);
    // Without O_CREAT, so that a device that has vanished since the check is an error and not a
    // new ordinary file.
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        throw FileError::FromErrno("write", path);
    }
    WriteAll(file, bytes, path);
}

/// The next content of a file, under a name of its own until it is complete.
class Draft {
public:
    Draft(const std::string& target, WriteOptions options) : target(target), options(options) {
        static std::atomic<int> serial;
        // The process id keeps two processes apart and the serial two drafts in one process, as in
        // "save.dat.4711-0.tmp". The draft lies beside its target because rename and link cannot
        // cross file systems.
        path = fmt::format("{}.{}-{}.tmp", target, getpid(), serial++);
    }

    // Removes a half-written draft after a failure, and the spare name after CreateTarget. After a
    // successful rename the name is already gone, and the failing unlink does no harm.
    ~Draft() { unlink(path.c_str()); }

    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    void Fill(std::string_view bytes) const {
        ThrowIfWritesFail(target);
        Files::CreateFolders(FolderOf(target));

        const mode_t mode = options.ownerOnly ? OWNER_ONLY_MODE : ORDINARY_MODE;
        // The mode applies as the file is created, before it holds any bytes. The process's umask
        // still narrows it: 0666 under a umask of 022 gives 0644.
        const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
        if (!file.IsOpen()) {
            throw FileError::FromErrno("write", target);
        }
        WriteAll(file, bytes, target);
        // Must come before the rename. Otherwise a power cut could leave the target's name on
        // content that never reached the disk.
        if (options.durable && fsync(file.Number()) != 0) {
            throw FileError::FromErrno("write", target);
        }
    }

    void ReplaceTarget() const {
        if (rename(path.c_str(), target.c_str()) != 0) {
            throw FileError::FromErrno("replace", target);
        }
        SyncFolder();
    }

    // Unlike rename, link refuses a name that is taken, so the check and the creation are one
    // step. Of several writers racing for the same target, one gets true and the others false.
    bool CreateTarget() const {
        if (link(path.c_str(), target.c_str()) == 0) {
            SyncFolder();
            return true;
        }
        if (errno != EEXIST) {
            throw FileError::FromErrno("create", target);
        }
        return false;
    }

private:
    /// A new name is on the disk only once its folder is. Not every file system can sync a folder.
    void SyncFolder() const {
        if (options.durable) {
            const FileDescriptor folder(open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            fsync(folder.Number());
        }
    }

    std::string target;
    WriteOptions options;
    std::string path;
};

}  // namespace

// Call it straight after the failing call, before anything else can change errno.
FileError FileError::FromErrno(std::string_view action, const std::string& path) {
    return Failure(action, path, {errno, std::generic_category()});
}

bool Files::Exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::string Files::Read(const std::string& path) {
    std::optional<std::string> bytes = ReadIfExists(path);
    if (!bytes) {
        // The reason is made afresh, because errno need not hold its value once ReadIfExists has
        // returned.
        throw Failure("read", path, std::make_error_code(std::errc::no_such_file_or_directory));
    }
    return std::move(*bytes);
}

std::optional<std::string> Files::ReadIfExists(const std::string& path) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.IsOpen()) {
        return ReadToEnd(file, path);
    }
    // Only a missing file counts as absent. A lack of permission, for example, still throws.
    if (errno != ENOENT) {
        throw FileError::FromErrno("read", path);
    }
    return std::nullopt;
}

void Files::Write(const std::string& path, std::string_view bytes, WriteOptions options) {
    // WriteIfAbsent needs no such check, since link leaves whatever already has the name alone.
    if (IsSpecialFile(path)) {
        WriteThrough(path, bytes);
        return;
    }
    const Draft draft(path, options);
    draft.Fill(bytes);
    draft.ReplaceTarget();
}

bool Files::WriteIfAbsent(const std::string& path, std::string_view bytes, WriteOptions options) {
    const Draft draft(path, options);
    draft.Fill(bytes);
    return draft.CreateTarget();
}

void Files::FailWrites(int errorNumber) {
    plannedWriteFault = errorNumber;
}

void Files::Remove(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        throw FileError::FromErrno("remove", path);
    }
}

// The first free name wins: "a.damaged", then "a.damaged-2", then "a.damaged-3".
std::string Files::SetAside(const std::string& path) {
    std::string newPath = path + ".damaged";
    for (int number = 2; Exists(newPath); number++) {
        newPath = fmt::format("{}.damaged-{}", path, number);
    }
    if (rename(path.c_str(), newPath.c_str()) != 0) {
        throw FileError::FromErrno("set aside", path);
    }
    return newPath;
}

void Files::CreateFolders(const std::string& path) {
    std::error_code reason;
    fs::create_directories(path, reason);
    if (reason) {
        throw Failure("create the folder", path, reason);
    }
}

std::vector<std::string> Files::List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code noFolder;
    const auto options = fs::directory_options::follow_directory_symlink;
    // An iterator that could not open the folder equals the end, so the loop does not run and the
    // list stays empty.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, options, noFolder)) {
        if (entry.is_regular_file()) {
            names.push_back(entry.path().lexically_relative(folder).generic_string());
        }
    }
    // The file system gives entries in no particular order, so sorting makes the result
    // repeatable.
    std::ranges::sort(names);
    return names;
}

bool Files::StaysInside(std::string_view relativePath) {
    // System calls take a path as a C string and would stop at a null character, and so use
    // another path than the one checked.
    if (relativePath.starts_with('/') || relativePath.find('\0') != std::string_view::npos) {
        return false;
    }
    // The added slashes let one search find ".." at the start, in the middle or at the end.
    // "a/../b" is refused even though it would not leave the folder, while "a..b" passes.
    return fmt::format("/{}/", relativePath).find("/../") == std::string::npos;
}

std::string Files::PathInside(const std::string& folder, std::string_view relativePath) {
    if (!StaysInside(relativePath)) {
        throw FileError(fmt::format("The path {} leads out of {}", relativePath, folder));
    }
    return fmt::format("{}/{}", folder, relativePath);
}

}  // namespace ember
