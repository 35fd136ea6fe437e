#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"
#include "sdk/cloud/save/CloudDataWrapper.h"
#include "sdk/web/ResponseRecords.h"

namespace ember::vantel {

/// Put to /character/{id}/data/common. The value at each position belongs to the key at that position.
struct PutDataBody {
    std::string saveToken;
    int integratedSaveCount = 0;
    std::vector<std::string> keys;
    std::vector<std::string> values;

    void Describe(Fields& f);
};

/// The token and count for the next upload, or why this one was not stored.
struct ResponsePutData {
    std::string saveToken;
    int integratedSaveCount = 0;
    Vantel409Exception error;

    void Describe(Fields& f);
};

/// The answer to a read of a save. `data` has a member for each table, or is a `UserDataPart`.
struct ResponseGetUserData {
    JsonValue data;
    std::string saveToken;
    int integratedSaveCount = 0;
    std::string guildName;

    void Describe(Fields& f);
};

/// The same answer, read as a payload.
struct ResponseGetData {
    std::string saveToken;
    std::shared_ptr<CloudDataWrapper> data;

    void Describe(Fields& f);
};

/// One table that was asked for by its key.
struct UserDataPart {
    JsonValue dataValue;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
