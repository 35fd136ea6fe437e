#pragma once

#include <string>

#include "engine/json/JsonValue.h"

namespace ember {

/// The operator's calls to the local backend. The key is sent with each call and never written anywhere.
class OperatorClient {
public:
    /// The key is the one line of the backend's operator key file.
    OperatorClient(std::string baseUrl, std::string operatorKey);

    /// Reads the key from its file, which the backend makes in its data folder.
    static std::string ReadKey(const std::string& path);

    /// Replaces the player's saved records by these, all of them or none. Throws `Error` with the backend's
    /// reason when it refuses.
    void RestorePlayer(const std::string& authKey, const JsonObject& records) const;

private:
    std::string baseUrl;
    std::string operatorKey;
};

}  // namespace ember
