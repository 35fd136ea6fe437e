#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Enum.h"
#include "sdk/web/ResponseRecords.h"

namespace ember::vantel {

/// Request bodies carry these by name.
NAMED_ENUM(LoginProviderKey,
    Undefined = -1,
    Guest = 1,
    Google = 2,
    Apple = 4,
    Gmail = 8,
);

NAMED_ENUM(Platform,
    Editor = 0,
    Android = 1,
    iOS = 2,
    StandaloneWindows64 = 3,
);

/// Sent to /auth/provider/find.
struct ProviderFindBody {
    std::string providerKey;
    std::string version;
    std::optional<std::string> providerValue;

    void Describe(Fields& f);
};

/// Blank when the provider's key belongs to no account.
struct ResponsePostAuthProviderFind {
    int userId = 0;
    std::string userUuid;
    std::string password;
    std::string characterNickname;

    void Describe(Fields& f);
};

/// Sent to /auth/login.
struct LoginBody {
    std::string userUuid;
    std::string password;
    std::string version;
    std::string buildGUID;

    void Describe(Fields& f);
};

struct ResponsePostAuthLogin {
    /// Despite the field's name, this value of `isSuccess` means that the account must not enter the game.
    static constexpr int SHUT_OUT = 1;

    int isSuccess = 0;
    std::string accessToken;
    int64_t userId = 0;
    bool isBanned = false;
    int characterId = 0;
    std::string nickname;

    void Describe(Fields& f);
};

/// Sent to /auth/provider/link.
struct ProviderLinkBody {
    std::string providerKey;
    std::optional<std::string> providerValue;
    std::string version;
    std::string userUuid;
    std::string password;

    void Describe(Fields& f);
};

struct ProviderLinkWithInviterBody : ProviderLinkBody {
    /// The public code of the player who invited this one, which the backend checks.
    std::string inviteCode;

    void Describe(Fields& f);
};

struct ResponsePostAuthProviderLink {
    Vantel409Exception error;

    void Describe(Fields& f);
};

/// Posted to /user, to make an account.
struct PostUserBody {
    std::string platform;
    std::string version;
    /// A SystemLanguage.
    int language = 0;

    void Describe(Fields& f);
};

/// What the game posts to /user: on a backend that runs alone, the invitation of its operator.
struct SignUpBody : PostUserBody {
    std::string invitation;

    void Describe(Fields& f);
};

/// Patched to /user, to report the device of the account that is logged in.
struct PatchUserBody : PostUserBody {
    std::string buildGUID;

    void Describe(Fields& f);
};

struct ResponsePostUser {
    std::string userUuid;
    std::string password;
    /// False when the server no longer serves this build.
    bool isService = false;
    Vantel409Exception error;

    void Describe(Fields& f);
};

struct ResponseGetCheaterData {
    bool isBanned = false;
    int characterId = 0;
    std::string nickname;

    void Describe(Fields& f);
};

struct ResponseAuth {
    std::string fileName;
    std::string lastUpdatedTime;
    std::string privateHash;

    void Describe(Fields& f);
};

/// The key of the local sign-in's stand-in Google account, as the Gmail provider's value: "google-", a uuid,
/// "-" and a stamp made with the data folder's token key. The backend that shares the folder (the game's own)
/// so knows a link of the local sign-in from a key that its caller made up, which no other caller can stamp.
namespace LocalSignInKeys {

std::string Make(std::string_view uuid, std::string_view folderKey);
bool IsStamped(std::string_view key, std::string_view folderKey);

}  // namespace LocalSignInKeys

}  // namespace ember::vantel
