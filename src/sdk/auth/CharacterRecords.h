#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonValue.h"
#include "sdk/web/ResponseRecords.h"

namespace ember::vantel {

/// One character of an account, on one game server.
struct Character {
    int userId = 0;
    /// The id in every character path of the cloud API.
    int id = 0;
    int languageDivisionServerId = 0;
    std::string nickname;
    std::string lastUpdateTime;
    /// ISO 8601, read as UTC.
    std::string createdTime;
    std::string lastLoginVersion;
    std::string language;
    std::string startClientVersion;

    void Describe(Fields& f);
};

struct ResponseGetCharacterList {
    bool isTester = false;
    std::vector<Character> list;

    void Describe(Fields& f);
};

/// Sent to /character.
struct PostCharacterBody {
    std::string version;

    void Describe(Fields& f);
};

/// Sent to the game server's /admin/character/createByLDS.
struct PostServerCharacterBody {
    int languageDivisionServerId = 0;
    std::string nickName;

    void Describe(Fields& f);
};

struct ResponsePostCharacter {
    Vantel409Exception error;

    void Describe(Fields& f);
};

struct ADMIN_ResponseGetCharacterList {
    int userId = 0;
    std::string userUuid;
    std::vector<Character> characterList;

    void Describe(Fields& f);
};

/// Sent to the authentication server's /admin/character/createByLDS.
struct ADMIN_PostCharacterToTargetServerBody {
    int languageDivisionServerId = 0;
    int userId = 0;
    std::string nickname;
    std::string version;

    void Describe(Fields& f);
};

struct ADMIN_ResponsePostCharacterToTargetServer {
    Vantel409Exception error;

    void Describe(Fields& f);
};

struct ADMIN_ResponseGetCharacterCloud {
    JsonValue data;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
