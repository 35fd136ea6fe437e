/*
 * Refuses a file by its size on disk before its contents are read.
 */
#include "tools/dev/audit/ExportLimits.h"

#include <filesystem>

#include "engine/platform/Files.h"

namespace ember::ExportLimits {

void RequireReadable(const std::string& path, size_t limit) {
    std::error_code reason;
    const uintmax_t size = std::filesystem::file_size(path, reason);
    if (reason) {
        throw FileError("Cannot read " + path + ": " + reason.message(), reason);
    }
    // A file of exactly the limit passes. The shift turns bytes into megabytes: 1 << 30 is shown
    // as 1024.
    if (size > limit) {
        throw FileError("The file " + path + " is larger than " + std::to_string(limit >> 20) +
                        " MB, and so is no export");
    }
}

std::string ReadBounded(const std::string& path, size_t limit) {
    RequireReadable(path, limit);
    return Files::Read(path);
}

}  // namespace ember::ExportLimits
