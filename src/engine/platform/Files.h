#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/base/Errors.h"

namespace ember {

/// A file operation failed. The message names the path and the system's reason.
struct FileError : Error {
    using Error::Error;
    FileError(const std::string& message, std::error_code reason) : Error(message), reason(reason) {}

    /// Takes the reason from errno.
    static FileError FromErrno(std::string_view action, const std::string& path);

    /// The system's, or nothing when the fault was ours.
    std::error_code reason;
};

struct WriteOptions {
    /// Nobody but the user may read the file.
    bool ownerOnly = false;
    /// Waits for the disk, so that the write outlasts a power cut. A cache can do without.
    bool durable = true;
};

/// Whole-file operations. They may run on any thread, and throw FileError when they fail.
namespace Files {

bool Exists(const std::string& path);

std::string Read(const std::string& path);

/// Absent when there is no such file; a file that cannot be read is still an error.
std::optional<std::string> ReadIfExists(const std::string& path);

/// Replaces the file in one step: whenever the process dies, it is wholly old or wholly new.
/// Creates the folders that lead to it. A device or a pipe is written through in place.
void Write(const std::string& path, std::string_view bytes, WriteOptions options = {});

/// As Write, but leaves an existing file alone and then answers false.
bool WriteIfAbsent(const std::string& path, std::string_view bytes, WriteOptions options = {});

/// Makes every write from now on fail with that errno, as a full or read-only disk would; 0 ends that.
/// For tests of what the game does then.
void FailWrites(int errorNumber);

/// Does nothing when there is no such file.
void Remove(const std::string& path);

/// Renames a damaged file to a free name beside it, and returns that name.
std::string SetAside(const std::string& path);

void CreateFolders(const std::string& path);

/// Every file below the folder, relative to it and sorted. Empty when there is no such folder.
std::vector<std::string> List(const std::string& folder);

/// Whether the path is relative and never climbs, so that it stays inside any folder it is joined to.
bool StaysInside(std::string_view relativePath);

/// Joins the two, and refuses a path that would leave the folder.
std::string PathInside(const std::string& folder, std::string_view relativePath);

}  // namespace Files

}  // namespace ember
