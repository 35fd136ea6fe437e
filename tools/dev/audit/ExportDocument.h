#pragma once

#include <functional>
#include <string>

#include "engine/json/JsonValue.h"

namespace ember {

/// Walks the single-document export entry by entry, without building the whole of it in memory, which for
/// the world's players would take several times the file's size. Each callback may be empty.
struct ExportVisitor {
    std::function<void(const std::string& root)> onRoot;
    /// Before the first player, with how many there are.
    std::function<void(int count)> onUsers;
    std::function<void(const std::string& authKey, const JsonObject& records)> onUser;
    std::function<void()> onUsersEnd;
    std::function<void(const std::string& authKey)> onCheater;
    std::function<void(const std::string& authKey, const std::string& login)> onLogin;
};

/// Throws `FileError` for a missing or oversized file, and `ParseError` naming the file for one that is no
/// export; what the callbacks were given before the fault stays given.
void WalkExport(const std::string& path, const ExportVisitor& visitor);

}  // namespace ember
