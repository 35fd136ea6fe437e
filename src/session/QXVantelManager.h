#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/containers/OnePerType.h"
#include "core/singletons/SingletonObject.h"
#include "engine/base/DateTime.h"
#include "sdk/auth/AuthRecords.h"
#include "sdk/cloud/account/AccountRecords.h"
#include "sdk/web/ConfigRecords.h"
#include "session/ClientVersion.h"
#include "session/SessionCalls.h"
#include "tables/shared/QXLocalizationLanguage.h"

namespace ember::vantel {
class VantelStaticData;
}

namespace ember {

class QXVantelLogin;

/// The game's session with the backend, from the title scene to the end of the run. It keeps what every call
/// needs, the login and the character in play, and ends the game when the backend fails it.
///
/// Its calls are cut by feature into small classes:
/// `QXVantelManager::Instance().Of<MailCalls>().AsyncGetMailList(10)`.
class QXVantelManager : public SingletonObject<QXVantelManager> {
public:
    /// How long the game waits for its last save after a server error, in real time.
    static constexpr double LAST_SAVE_SECONDS = 10;

    QXVantelManager();
    ~QXVantelManager() override;

    static std::string GetConfigUrl(const std::string& baseUrl) { return baseUrl + "/config.json"; }

    /// The player's id in a support inquiry, and the shorter one that the options show.
    static std::string MakedUUID();
    static std::string MakedUUIDbyOption();

    /// The one object of a feature's calls.
    template <class Calls>
    Calls& Of() {
        std::unique_ptr<SessionCalls>& slot = features.SlotOf<Calls>();
        if (!slot) {
            slot = std::make_unique<Calls>(*this);
        }
        return static_cast<Calls&>(*slot);
    }

    // The SDK

    /// Takes the cloud client and points it at a character, by default the one in play.
    vantel::VantelCloud& TakeCloud() { return TakeCloud(characterId); }
    vantel::VantelCloud& TakeCloud(int forCharacterId);

    /// Absent until it has been taken.
    Ref<vantel::VantelCloud> Cloud() const { return vantelCloud; }

    vantel::VantelStaticData& Static() const;

    /// For every call. It is never cancelled, since a signed call that is cut short is a server error.
    CancellationToken Token() const { return {}; }

    // The login

    /// The facade, which is made anew after `ClearLoginData`.
    QXVantelLogin& Login();
    void ClearLoginData();

    int64_t UserId();
    bool IsBanned();
    bool IsUninvited();

    /// Absent without a login, and empty when the backend does not serve this build.
    const std::optional<std::string>& AccessToken() const { return accessToken; }
    void SetAccessToken(std::optional<std::string> token);

    vantel::ServerKey ServerKey() const { return serverKey; }
    void SetServerKey(vantel::ServerKey key) { serverKey = key; }
    void TemporaryInit() { serverKey = vantel::ServerKey::ko0; }

    vantel::LoginProviderKey LoginProviderKey() const { return loginProviderKey; }
    void SetLoginProviderKey(vantel::LoginProviderKey key) { loginProviderKey = key; }

    /// Also tells the facade.
    void SetProviderKey(vantel::LoginProviderKey key);

    bool IsTester() const { return isTester; }
    void SetIsTester(bool tester) { isTester = tester; }

    /// Whether the login's account has bought before. Kept on the device for each account, since the
    /// attribution counts an account's first purchase once and not once a run.
    bool HasPurchaseBefore();
    void SetHasPurchaseBefore(bool hasPurchased);

    // The character in play

    /// 0 while there is none.
    int CharacterId() const { return characterId; }
    void SetCharacterId(int id) { characterId = id; }

    /// Its language-division server; -1 until that is known.
    int CharacterServer() const { return characterServer; }
    void SetCharacterServer(int server) { characterServer = server; }

    // The groups that the character belongs to, which their own features keep: 0 or less without one.
    /// The guild's calls (`GuildCalls`) set it from the guild info, and the chat from its sends.
    int GuildId() const { return guildId; }
    void SetGuildId(int id) { guildId = id; }
    bool HasGuild() const { return GuildId() > 0; }
    int ShockTroopId() const;
    bool HasShockTroop() const { return ShockTroopId() > 0; }
    // The covenant of blood's fight counts are its calls' own (`CovenantCalls`).

    /// Whether the character that was looked at last had been deleted by its player.
    bool IsCharacterOff() const { return isCharacterOff; }
    void SetIsCharacterOff(bool isOff) { isCharacterOff = isOff; }

    /// In Korean time.
    DateTime CharacterCreatedTime() const { return characterCreatedTime; }
    void SetCharacterCreatedTime(DateTime time) { characterCreatedTime = time; }

    DateTime ServerCreatedTimeKST() const { return serverCreatedTimeKst; }
    void SetServerCreatedTimeKST(DateTime time) { serverCreatedTimeKst = time; }

    const std::string& LastConnectedIsoString() const { return lastConnectedIsoString; }
    void SetLastConnectedIsoString(std::string time) { lastConnectedIsoString = std::move(time); }

    vantel::QXLocalizationLanguage StartLanguage() const { return startLanguage; }
    void SetStartLanguage(vantel::QXLocalizationLanguage language) { startLanguage = language; }

    /// The version on which the character began; until that is known, the running one.
    ClientVersion StartClientVersion() const { return startClientVersion.value_or(CurrentLoginVersion()); }
    void SetStartClientVersion(ClientVersion version) { startClientVersion = std::move(version); }

    const std::optional<ClientVersion>& LastLoginVersion() const { return lastLoginVersion; }
    void SetLastLoginVersion(ClientVersion version) { lastLoginVersion = std::move(version); }

    ClientVersion CurrentLoginVersion() const { return ClientVersion::Current(); }

    const std::optional<vantel::ServerDataWrapper>& ServerData() const { return serverData; }
    void SetServerData(std::optional<vantel::ServerDataWrapper> data) { serverData = std::move(data); }

    // Being in play

    /// Whether the title has finished and the main game runs.
    bool IsLoaded() const { return isLoaded; }
    void SetIsLoaded(bool loaded) { isLoaded = loaded; }

    /// Whether the shared static data may still be reloaded.
    bool StaticLoad() const { return staticLoad; }

    /// Takes the session out of play: no more reloads, idle uploads or sign-in, and errors end nothing.
    void Lock();

    /// Once loaded, tries a last save and then leaves for the exit scene, which tells the player. Before that
    /// the title deals with failures itself.
    void OnServerError();

    /// Replaces that last save, which is otherwise the upload of the whole user state.
    void SetLastSave(std::function<Task<>()> save) { lastSave = std::move(save); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// Every successful answer's date moves the server clock and the last connection.
    void OnServerTime(const std::string& utcText);
    /// The login is another's now.
    void OnBearerTokenChanged();
    void OnSaveConflict();
    Task<> SaveAndLeave();

    OnePerType<SessionCalls> features;
    std::unique_ptr<QXVantelLogin> vantelLogin;
    Ref<vantel::VantelCloud> vantelCloud;

    std::optional<std::string> accessToken;
    vantel::ServerKey serverKey = vantel::ServerKey::ko0;
    /// 0 until a provider has been chosen.
    vantel::LoginProviderKey loginProviderKey{};
    bool isTester = false;

    int characterId = 0;
    int characterServer = -1;
    /// -1 until the guild info says otherwise.
    int guildId = -1;
    bool isCharacterOff = false;
    DateTime characterCreatedTime;
    DateTime serverCreatedTimeKst;
    std::string lastConnectedIsoString;
    vantel::QXLocalizationLanguage startLanguage = vantel::QXLocalizationLanguage::English;
    std::optional<ClientVersion> startClientVersion;
    std::optional<ClientVersion> lastLoginVersion;
    std::optional<vantel::ServerDataWrapper> serverData;

    bool isLoaded = false;
    bool staticLoad = true;
    std::function<Task<>()> lastSave;
};

}  // namespace ember
