/*
 * Appends service entries to a bounded log, one JSON object per line. Each write first moves a
 * full file aside, then replaces the values under secret names, and then appends. Reading joins
 * the old file and the current one, so entries come back in the order of writing.
 */
#include "services/log/ServiceLog.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "core/log/DebugWrapper.h"
#include "engine/base/Unicode.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

namespace ember::ServiceLog {
namespace {

// Parts of the names of secrets. A plain "key" is an event's own value, and is kept.
constexpr std::array SECRET_WORDS{"token",   "receipt", "signature", "password", "secret",
                                  "authkey", "sdkkey",  "apikey",    "hmackey"};

// A secret's name stays in the entry with a placeholder as its value, so the log still shows that
// the field was sent.
JsonObject WithoutSecrets(const JsonObject& values) {
    JsonObject kept;
    for (const auto& [name, value] : values) {
        kept.Add(name, IsSecret(name) ? JsonValue(REDACTED) : value);
    }
    return kept;
}

// Checked before the append, so the file may pass the limit by one entry: at 262143 bytes it still
// takes a line, and the next write rotates it. A missing file sets the error and is left alone.
void RotateIfFull(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size >= MOST_BYTES) {
        std::filesystem::rename(path, DataFolder::PathOf(OLD_FILE_NAME), error);
    }
}

}  // namespace

void Write(std::string_view service, std::string_view entry, const JsonObject& values) {
    const std::string path = DataFolder::PathOf(FILE_NAME);
    RotateIfFull(path);
    const std::string line = Json::Write(JsonObject{{"service", std::string(service)},
                                                    {"entry", std::string(entry)},
                                                    {"values", WithoutSecrets(values)}});
    std::ofstream file(path, std::ios::app | std::ios::binary);
    file << line << '\n';
    if (!file) {
        // The log is only a record of what would have been sent; the game goes on without it.
        DebugWrapper::LogWarningFormat("Could not write to {0}", FILE_NAME);
    }
}

std::string ReadAll() {
    return Files::ReadIfExists(DataFolder::PathOf(OLD_FILE_NAME)).value_or("") +
           Files::ReadIfExists(DataFolder::PathOf(FILE_NAME)).value_or("");
}

bool IsSecret(std::string_view name) {
    // The name is lowered, so the listed words must be lower case. A word matches anywhere:
    // "accessToken" is secret through "token", while a plain "key" contains none of them.
    const std::string lower = ToLower(name);
    return std::any_of(SECRET_WORDS.begin(), SECRET_WORDS.end(),
                       [&](const char* word) { return lower.find(word) != std::string::npos; });
}

}  // namespace ember::ServiceLog
