#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/json/JsonValue.h"

namespace ember {

/// Where the local stand-ins of the outside services write what they would have sent: one JSON line per
/// entry in the data folder's "services.log". The file is bounded: past its size it becomes
/// "services.log.old", which replaces the older one. Values under secret names are never written.
namespace ServiceLog {

constexpr const char* FILE_NAME = "services.log";
constexpr const char* OLD_FILE_NAME = "services.log.old";
constexpr size_t MOST_BYTES = 256 * 1024;
constexpr const char* REDACTED = "(not logged)";

/// `service` is the stand-in, such as "analytics"; `values` any JSON object.
void Write(std::string_view service, std::string_view entry, const JsonObject& values = {});

/// Both files, oldest first: for tests and for a look at what was sent.
std::string ReadAll();

/// Whether a value of that name is kept out of the log: tokens, keys, receipts and their signatures.
bool IsSecret(std::string_view name);

}  // namespace ServiceLog

}  // namespace ember
