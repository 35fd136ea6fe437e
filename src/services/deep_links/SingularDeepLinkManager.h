#pragma once

#include <string>

#include "core/singletons/SingletonObject.h"
#include "engine/json/JsonValue.h"

namespace ember {

class Fields;

enum class DeepLinkType {
    None = 0,
    FriendInvite = 1,
};

/// The record inside a link. A friend's invitation carries the inviter's public code as "InviteCode".
struct DeepLinkParamData {
    static constexpr const char* INVITE_CODE_KEY = "InviteCode";

    DeepLinkType LinkType = DeepLinkType::None;
    JsonObject Params;

    void Describe(Fields& f);
};

/// A decoded record, acted on once.
struct DeepLinkParamPendingData {
    bool hasChecked = false;
    DeepLinkParamData data;
};

/// Makes the link by which a player invites a friend, and reads the link that opened the game, so that the
/// account that the game makes carries the inviter's code. The link holds only that public code, in the
/// open: the backend checks the code when the account's character is made, so nothing secret is built in.
class SingularDeepLinkManager : public SingletonObject<SingularDeepLinkManager> {
public:
    /// The longest code that a link may carry; the backend's are far shorter.
    static constexpr size_t MAX_INVITE_CODE_LENGTH = 32;

    /// The record's JSON in Base64, escaped for a URL's query.
    static std::string EncodeDataToPath(const DeepLinkParamData& data);
    /// The link in its invitation text; empty for a record of any other kind than a friend's invitation.
    static std::string CreateDeepLink(const DeepLinkParamData& data);
    static std::string CreateDeepLinkAndCopy(const DeepLinkParamData& data);
    static void CopyToClipBoard(const std::string& value);

    /// Takes the value of the link's "_p" parameter, already unescaped. Throws `ParseError` for one that is
    /// no record.
    static DeepLinkParamPendingData DecodePathToData(std::string_view path);
    static void CheckDeepLinkData(DeepLinkParamPendingData& pending);
    /// What the attribution service calls with the "_p" value of the link that opened the game.
    static void OnSingularLinkResolved(const std::string& linkParams);

    /// Empty unless an invitation link was opened.
    static const std::string& CachedInviteCode();

protected:
    /// The first one lives for the whole run, and a later one goes at once.
    void OnCreate() override;
    /// Becomes the attribution service's handler of the link that opened the game.
    void OnStart() override;
};

}  // namespace ember
