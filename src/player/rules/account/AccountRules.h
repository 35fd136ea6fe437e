#pragma once

#include <optional>
#include <string>

#include "player/rules/Rules.h"

namespace ember {

namespace vantel {
enum class LoginProviderKey;
}

/// Who the player is, how they sign in, and the one-time steps that their account has been through.
class AccountRules : public Rules {
public:
    using Rules::Rules;

    /// Empty until the player has one.
    std::string GetUserName() const;
    void SetUserName(std::string userName);

    /// Whether the player has both an auth key and a name.
    bool IsSignedIn() const;

    /// The player's own invite code, which every chat message carries. The server gives it at each start, so
    /// it is not saved; absent until then.
    const std::optional<std::string>& FriendCode() const { return friendCode; }
    void SetFriendCode(std::optional<std::string> code) { friendCode = std::move(code); }

    // These four mark nothing: their callers upload the record themselves, or leave it to the next change.

    std::string GetUserAuthKey() const;
    void SetUserAuthKey(std::string auth);

    bool HasMigrationLastDollCollection() const;
    void SetHasMigrationLastDollCollection(bool isDone);

    /// Whether the player has deleted the account.
    bool GetCharacterOff() const;
    void SetCharacterOff(bool off);

    /// A provider that is linked stays so.
    bool HasLinkedProviderKey(vantel::LoginProviderKey key) const;
    void SetLinkedProviderKey(vantel::LoginProviderKey key);

    // One-time steps

    bool IsCloudDataSync() const;
    void SetIsCloudDataSync(bool isSync);

    bool IsGuildRaidDataSync() const;
    void SetIsGuildRaidDataSync(bool isSync);

    /// Consent to tracking was given and rewarded.
    void SetAttApply();

    /// Whether the exposure to this variation of an experiment has been reported.
    bool GetZovuriEvent(int experimentKey, const std::string& value) const;
    void SetZovuri(int experimentKey, const std::string& value);

    /// Whether the first run, whose steps go to analytics, is behind the player.
    bool GetIsFirstUserInflow() const;
    void SetIsFirstUserInflow(bool check);

    /// The same for this device.
    static bool GetPlayerPrefsIsFirstUserInflow();
    static void SetPlayerPrefsIsFirstUserInflow(bool check);

private:
    std::optional<std::string> friendCode;
};

}  // namespace ember
