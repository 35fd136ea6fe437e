#pragma once

#include <cstddef>
#include <string>

namespace ember::ExportLimits {

/// An export of the whole world is some hundreds of megabytes; what is far larger is no export of ours, and
/// reading it would only exhaust the memory.
constexpr size_t MAX_EXPORT_BYTES = size_t{1} << 30;
/// One player's file of a split export.
constexpr size_t MAX_PLAYER_FILE_BYTES = size_t{64} << 20;

/// Throws `FileError` when the file is missing or larger than `limit`.
void RequireReadable(const std::string& path, size_t limit = MAX_EXPORT_BYTES);

/// The whole file, or `FileError` when it is missing, unreadable or larger than `limit`.
std::string ReadBounded(const std::string& path, size_t limit = MAX_EXPORT_BYTES);

}  // namespace ember::ExportLimits
