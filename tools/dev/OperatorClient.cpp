/*
 * Sends a player's records to the backend in one authorized PUT request, whose path names the
 * player and whose JSON body holds the records under "tables". The operator key comes from a file
 * through ReadKey and stays in the client for its calls. A malformed player key, a missing answer
 * and a refusal each end in an exception.
 */
#include "tools/dev/OperatorClient.h"

#include <httplib.h>

#include "engine/base/Errors.h"
#include "engine/base/Strings.h"
#include "engine/platform/Files.h"

namespace ember {
namespace {

constexpr std::string_view OPERATOR_PREFIX = "Operator ";
constexpr int OK = 200;

/// The key goes into the call's path, so it may hold nothing that would lead elsewhere.
bool IsPathSafe(std::string_view key) {
    const auto isSafe = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    };
    // all_of holds for an empty key, so that case is refused separately; the path would otherwise
    // contain "player//save".
    return !key.empty() && std::ranges::all_of(key, isSafe);
}

}  // namespace

OperatorClient::OperatorClient(std::string baseUrl, std::string operatorKey)
    : baseUrl(std::move(baseUrl)), operatorKey(std::move(operatorKey)) {}

std::string OperatorClient::ReadKey(const std::string& path) {
    // A line break at the file's end would otherwise become part of the Authorization header.
    return Trim(Files::Read(path));
}

void OperatorClient::RestorePlayer(const std::string& authKey, const JsonObject& records) const {
    if (!IsPathSafe(authKey)) {
        throw ArgumentError("The auth key of the player to restore is no plain id");
    }
    httplib::Client client(baseUrl);
    const httplib::Headers headers{{"Authorization", std::string(OPERATOR_PREFIX) + operatorKey}};
    const std::string body = JsonValue(JsonObject{{"tables", JsonValue(records)}}).ToJson();
    const std::string path = "/operator/player/" + authKey + "/save";
    const httplib::Result result = client.Put(path, headers, body, "application/json");
    // A call that failed in transit has no response to read, so this check precedes the status.
    if (!result) {
        throw Error("The backend at " + baseUrl + " did not answer: " + httplib::to_string(result.error()));
    }
    if (result->status != OK) {
        throw Error("The backend refused the restore (" + std::to_string(result->status) +
                    "): " + result->body);
    }
}

}  // namespace ember
