/*
 * Carries the start from the answer of a sign-in to a player's state that the main scene can use.
 * The sign-in settles which key is in use, the backend login decides whether the player gets in,
 * and the state step then picks the local save, the cloud copy or a new character. A step ends by
 * moving to the next state, by opening a popup itself, or by raising a flag that a CheckShow
 * method later turns into a popup or a reload. The steps share authKey, the key of the current
 * sign-in, which is written to the account again after a cloud copy has been loaded.
 */
#include <fmt/format.h>

#include "app/TitleScene.h"
#include "core/input/InputManager.h"
#include "core/log/DebugWrapper.h"
#include "core/save/Compresson.h"
#include "core/save/SecuredPrefs.h"
#include "core/texts/Localization.h"
#include "core/texts/LocalizationReader.h"
#include "core/texts/StorageTexts.h"
#include "core/time/KoreanTime.h"
#include "engine/async/Wait.h"
#include "engine/base/DateTime.h"
#include "engine/base/Decimal.h"
#include "engine/base/Version.h"
#include "engine/json/Json.h"
#include "engine/platform/Device.h"
#include "engine/scene/Engine.h"
#include "player/UserInfoManager.h"
#include "player/models/currency/Currency.h"
#include "player/models/currency/ServerBalances.h"
#include "player/models/integrated/Integrated.h"
#include "player/ports/LoginModels.h"
#include "player/ports/StartUpFeatures.h"
#include "player/records/PlayerRecords.h"
#include "player/records/UserUploadTimeData.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/cloud_save/CloudSaveRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/life_cycle/LifeCycleRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/title/UICheatUserPopup.h"
#include "screens/title/UILoadFromServerPopup.h"
#include "screens/title/UITitleScenePanel.h"
#include "sdk/auth/VantelLogin.h"
#include "session/QXVantelManager.h"
#include "session/characters/CharacterCalls.h"
#include "session/invitation/InvitationCalls.h"
#include "session/login/QXVantelLogin.h"
#include "session/nickname/NicknameCalls.h"
#include "session/save/SaveCalls.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId RETRY_TEXT{10724};
constexpr TextId QUIT_TEXT{10780};
constexpr TextId NO_SERVER_TEXT{10767};
constexpr TextId NO_NETWORK_TEXT{9756};
constexpr TextId RELOGIN_TEXT{9828};
constexpr TextId PLAY_GAMES_TEXT{15840};
constexpr TextId PLAY_GAMES_BUTTON_TEXT{15841};
constexpr TextId OTHER_ACCOUNT_TEXT{10844};
constexpr TextId LOAD_FROM_SERVER_TEXT{9802};
constexpr TextId NO_CHARACTER_TEXT{10463};
constexpr TextId NAME_TAKEN_TEXT{9986};
constexpr TextId CREATION_FAILED_TEXT{10080};

constexpr TextId SLOW_ANSWER_TEXT{9552};
constexpr TextId NO_CONNECTION_TEXT{10027};
constexpr TextId UNINVITED_TEXT{905014};

// Goes together with ResetKey, which marks the reset as done. A reset for another version needs a
// new key as well: a device that holds 1 under the present key skips the reset whatever the
// version is.
constexpr std::string_view RESET_VERSION = "6.1.0";
// Waited twice during a restore, so a restore takes at least 0.4 seconds on top of its requests.
constexpr double RESTORE_PAUSE_SECONDS = 0.2;
/// Upload times are compared in whole units of a tenth of a second.
constexpr int64_t UPLOAD_TIME_UNIT = 1'000'000;

QXVantelManager& Session() {
    return QXVantelManager::Instance();
}

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

void QuitGame() {
    Engine::RequestQuit();
}

}  // namespace

void TitleScene::TryResetPrefs() {
    if (SaveLoadManager::HasSaveData()) {
        AccountRules::SetPlayerPrefsIsFirstUserInflow(true);
    }
    // The version must match exactly, so a later build does not reset, even on a device that never
    // ran this one.
    if (AppVersion() != RESET_VERSION || SecuredPrefs::GetInt(ResetKey) == 1) {
        return;
    }
    // What has to outlive the reset is read into locals first, since DeleteAll leaves nothing to
    // read afterwards.
    const std::string subDataKey = SaveLoadManager::GetDescription(LocalSaveDataType::SUB_DATA);
    const std::string subData = SecuredPrefs::HasKey(subDataKey) ? SecuredPrefs::GetString(subDataKey) : "";
    // The optional keeps an absent provider apart from a stored 0. An absent one stays absent
    // after the reset.
    const std::optional<int> provider = SecuredPrefs::HasKey(LoginProvider)
                                            ? std::optional(SecuredPrefs::GetInt(LoginProvider))
                                            : std::nullopt;
    const bool hadTerms = SecuredPrefs::HasKey(CheckTermsOfUseKey);

    SecuredPrefs::DeleteAll();
    DebugWrapper::Log("Prefs reset executed for version 6.1.0");

    if (!subData.empty()) {
        SecuredPrefs::SetEncryptedString(subDataKey, Compresson::CompressString(subData));
    }
    // Only the presence of the key is carried over: whatever value it held, it comes back as 1.
    if (hadTerms) {
        SecuredPrefs::SetInt(CheckTermsOfUseKey, 1);
    }
    if (provider) {
        SecuredPrefs::SetInt(LoginProvider, *provider);
    }
    // Written after DeleteAll, which would otherwise wipe the mark and let the reset run again at
    // the next start.
    SecuredPrefs::SetInt(ResetKey, 1);
}

void TitleScene::WriteSubDataSave() const {
    SaveLoadManager::StoreSubData(User().GetUserSaveData(LocalSaveDataType::SUB_DATA));
}

void TitleScene::AfterLogin(FirebaseLoginType result, const std::string& signedInKey) {
    switch (result) {
        case FirebaseLoginType::FAIL:
            ShowReLoginPopup();
            break;
        case FirebaseLoginType::SUCCESS:
            if (SaveLoadManager::HasSaveData()) {
                // The account's key is part of the sub data, so that has to be loaded before the
                // comparison below means anything.
                User().LoadData(LocalSaveDataType::SUB_DATA);
                // On a mismatch nothing is stored yet. The reload request first clears the loaded
                // state and then calls SetUserAndProvider itself, so this path must not fall
                // through to the call below.
                if (signedInKey != User().Account().GetUserAuthKey()) {
                    // Another account on this device: its own key is the one the reload works with.
                    authKey = signedInKey;
                    ShowReloadPopup();
                    return;
                }
            }
            SetUserAndProvider(signedInKey, Session().LoginProviderKey());
            break;
        case FirebaseLoginType::DUPLICATE:
            // A second sign-in while one runs: the first one answers.
            break;
    }
}

// Makes the sign-in the current one in the session, the account and the stored sub data, then
// moves on. The callers must not move on themselves, or a state would be skipped.
void TitleScene::SetUserAndProvider(const std::string& signedInKey, vantel::LoginProviderKey provider) {
    authKey = signedInKey;
    Session().SetLoginProviderKey(provider);
    User().Account().SetLinkedProviderKey(provider);
    User().Account().SetUserAuthKey(authKey);
    // Comes after both account setters, so that the stored sub data hold the new key. AfterLogin
    // compares against that key at the next sign-in.
    WriteSubDataSave();
    MoveNextState();
}

void TitleScene::OnBackendLogin(bool success) {
    QXVantelManager& session = Session();
    // Taken over on failure too, before the outcome is looked at. An id of 0 or less means that
    // the login brought none, and the session keeps the one it has.
    if (const int characterId = vantel::VantelLogin::Get().CharacterId(); characterId > 0) {
        session.SetCharacterId(characterId);
    }
    const vantel::LoginProviderKey provider = session.LoginProviderKey();
    if (success) {
        // The login itself worked, but its character is switched off. The player goes back to the
        // sign-in, and the provider is not stored as the one that signed in.
        if (provider == vantel::LoginProviderKey::Google && session.IsCharacterOff()) {
            HideProgress();
            ShowRemoveGpgsPopup();
            return;
        }
        SecuredPrefs::SetInt(LoginProvider, static_cast<int>(provider));
        DebugWrapper::Log(fmt::format("Signed in with {}", EnumName(provider)));
        // Only a token that is present but empty stops the start here. An absent token passes on
        // to the next state.
        if (session.AccessToken() && session.AccessToken()->empty()) {
            // The backend no longer serves this build, and the store popup is up.
            HideProgress();
            return;
        }
        MoveNextState();
        return;
    }

    HideProgress();
    // The ban and the missing invitation are tested before the provider. A banned Google player
    // would otherwise be sent back to the sign-in and never see the reason.
    if (session.IsBanned()) {
        CheatUserPopup->SetUserNickNameText(vantel::VantelLogin::Get().NickName());
        CheatUserPopup->SetUUIDText(std::to_string(vantel::VantelLogin::Get().CharacterId()));
        PushPanel(*CheatUserPopup);
    } else if (session.IsUninvited()) {
        // Trying again would be refused again: only another start, with an invitation, lets the player in.
        ShowQuitPopup(UNINVITED_TEXT);
    } else if (provider == vantel::LoginProviderKey::Google) {
        ShowRemoveGpgsPopup();
    } else {
        ShowRetryConfirmPopup();
    }
}

// LOAD_USER_DATA

Task<> TitleScene::LoadUserData() {
    // An absent id becomes an empty string, which is handled as no known last device. For example,
    // a save by device A opened on device B takes the first branch, no id at all the second, and A
    // opened on A with save data the third.
    const std::string deviceId = User().CloudSave().GetLastUserLoginInfo().DeviceId.value_or("");
    if (!deviceId.empty() && deviceId != Device::Current().UniqueId()) {
        DebugWrapper::Log("Another device saved last: the game is loaded from the server");
        // After an automatic login isPop is false, so the cloud copy is loaded without asking.
        // After a login by hand the player confirms it in a popup.
        co_await ShowLoadFromServerPopup(OTHER_ACCOUNT_TEXT, !isAutoLogin);
    } else if (!SaveLoadManager::HasSaveData() || deviceId.empty()) {
        // Only the sub data is kept here, so the cloud copy is the save to load.
        co_await ShowLoadFromServerPopup(LOAD_FROM_SERVER_TEXT, !isAutoLogin);
    } else {
        co_await LoadLocalUserData();
    }
}

// Plays on with the save of this device, unless the key does not match, no character can be had,
// or the cloud holds a later upload. The local data are loaded first, because the name, the key
// and the upload time used below come from them.
Task<> TitleScene::LoadLocalUserData() {
    DebugWrapper::Log("Using the local data");
    UserInfoManager& user = User();
    QXVantelManager& session = Session();
    user.LoadData(LocalSaveDataType::SUB_DATA);
    user.Account().SetLinkedProviderKey(session.LoginProviderKey());
    CharacterCalls& characters = session.Of<CharacterCalls>();
    if (co_await characters.CheckCharacter()) {
        co_await characters.LoadSaveToken();
    } else {
        co_await characters.CreateCharacterAsync(user.Account().GetUserName());
    }

    if (user.Account().GetUserAuthKey() != authKey) {
        SecuredPrefs::DeleteAll();
        co_await ShowLoadFromServerPopup(LOAD_FROM_SERVER_TEXT, !isAutoLogin);
        co_return;
    }
    // By now a character has been either found or asked for, so an id of 0 means that there is
    // none to play with.
    if (session.CharacterId() == 0) {
        ShowQuitPopup(NO_CHARACTER_TEXT);
        co_return;
    }

    // Stays empty when the callback is not run, which is how a cloud without an upload time is
    // told apart from one with an old time.
    std::optional<int64_t> cloudTime;
    co_await characters.GetLocalData(LocalSaveDataType::UPLOAD_TIME, [&cloudTime](const std::string& json) {
        cloudTime = Json::Parse<UserUploadTimeData>(json).UploadTime;
    });
    const int64_t localTime = user.CloudSave().GetUploadServerDataTime();
    // Whole units are compared, so a difference within one unit does not replace the local save.
    // With a local time of 25,300,000, a cloud time of 25,900,000 gives 25 against 25 and the
    // local save stays, while 26,000,000 gives 26 and the cloud copy is loaded. Without a cloud
    // time the local save also stays.
    if (!cloudTime || localTime / UPLOAD_TIME_UNIT >= *cloudTime / UPLOAD_TIME_UNIT) {
        MoveNextState();
        co_return;
    }
    user.ClearUserData();
    LoadDataFromVantel();
}

// Drops the state in memory and turns to the cloud. The provider and the key are set after the
// clear, so that they are those of this sign-in whatever was loaded before.
Task<> TitleScene::ShowLoadFromServerPopup(TextId title, bool isPop) {
    UserInfoManager& user = User();
    user.ClearUserData();
    user.Account().SetLinkedProviderKey(Session().LoginProviderKey());
    user.Account().SetUserAuthKey(authKey);
    co_await CheckUserCharacter(title, isPop);
}

Task<> TitleScene::CheckUserCharacter(TextId title, bool isPop) {
    CharacterCalls& characters = Session().Of<CharacterCalls>();
    bool hasNone = false;
    // A false result has two meanings, and only the second callback tells them apart: it runs when
    // the backend answered that there is no character.
    if (!co_await characters.CheckCharacter({}, [&hasNone] { hasNone = true; })) {
        // Without an active character the next state makes a new one. Without an answer nothing is known,
        // and a new character would take the place of the cloud copy.
        if (hasNone) {
            MoveNextState();
        } else {
            ShowRetryConfirmPopup();
        }
        co_return;
    }
    DebugWrapper::Log("Checking the player's data");
    std::optional<int64_t> cloudTime;
    co_await characters.GetLocalData(LocalSaveDataType::UPLOAD_TIME, [&cloudTime](const std::string& json) {
        cloudTime = Json::Parse<UserUploadTimeData>(json).UploadTime;
    });
    if (cloudTime) {
        // Takes over the cloud's time, so that the state about to be loaded is not judged by the
        // upload time of the one it replaces.
        User().CloudSave().SetUploadServerDataTime(*cloudTime);
    }
    // Without the popup the load is awaited here, and a failure reaches whoever awaits this step.
    // Behind the popup it starts from a button, after this step has ended, and so needs Guarded to
    // offer the retry.
    if (!isPop) {
        co_await LoadDataFromVantel();
        co_return;
    }
    std::string nickname;
    co_await characters.GetLocalData(LocalSaveDataType::SUB_DATA, [&nickname](const std::string& json) {
        // The name is only shown in the popup. A copy without one gives an empty text and does not
        // stop the load.
        nickname = Json::Parse<UserSubInfo>(json).UserName.value_or("");
    });
    // curState is read when the button is pressed, not when the popup is built, so the load is
    // tied to the state that is running at that moment.
    LoadFromServerPopup->SetUI(Localization::Dev(title), nickname,
                               [this] { Guarded(curState, LoadDataFromVantel()); });
    PushPanel(*LoadFromServerPopup);
}

// Replaces the player's state with the copy and reports whether every part was read. The key is
// put back even after a partial read, so a false result still leaves the account changed, and the
// caller must not store or upload it.
bool TitleScene::LoadCloudCopy(const JsonValue& copy) const {
    const bool isWhole = User().CloudSave().LoadUserDataFromServerAll(copy);
    // The cloud copy holds no key that signs in: the one this device signed in with goes on.
    User().Account().SetUserAuthKey(authKey);
    return isWhole;
}

// Both callbacks move to the next state, so a caller must not do so after awaiting this.
Task<> TitleScene::LoadDataFromVantel() {
    co_await Session().Of<SaveCalls>().LoadDataFromVantel(
        [this](const JsonValue& copy) {
            DebugWrapper::Log("The player's state comes from the cloud copy");
            if (!LoadCloudCopy(copy)) {
                // Leaves the callback before MoveNextState, so that the start does not go on with
                // a half-read state.
                throw ParseError("The cloud copy could not be read");
            }
            MoveNextState();
        },
        Callback(this, &TitleScene::MoveNextState));
}

// MAKE_NICKNAME

Task<> TitleScene::CreateNoNameNickName() {
    // Tells three results apart: an exception or a missing answer offers another try, a refusal by
    // the backend is shown as a taken name, and anything else moves on.
    DebugWrapper::Log("Making a character without a name");
    // Held in an optional so that it can be released before the end of the method. If a
    // cancellation leaves the method early, the destructor releases it.
    std::optional<InputLock> lock(std::in_place, false);
    std::string failure;
    std::optional<CharacterCalls::Outcome> outcome;
    try {
        // The new state is built before the backend is asked, and with the key of this sign-in,
        // since the state before it may belong to nobody.
        User().LifeCycle().MakeNewData(authKey);
        outcome = co_await Session().Of<CharacterCalls>().CreateCharacterAsync("");
    } catch (const OperationCanceled&) {
        // A cancelled step is not a failure of the backend. Caught by the handler below, it would
        // open a popup for a start that has been called off.
        throw;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Has to come before the popups below, whose buttons need the input.
    lock.reset();

    // A request without an answer returns as an outcome and not as an exception. It is moved to
    // the failure path here, or the player would be told that the name is taken.
    if (outcome && outcome->error && outcome->error->code == CharacterCalls::NOT_ANSWERED_CODE) {
        failure = outcome->error->systemMessage;
    }
    if (!failure.empty()) {
        // The preferences hold more than the start's own keys, pending purchases among them: they stay, and
        // the player tries again.
        DebugWrapper::LogError(fmt::format("Making the character failed - {}", failure));
        UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(FailureText(CREATION_FAILED_TEXT)),
                                                  BtnType::ONE_BTN,
                                                  {.onOkClick = Callback(this, &TitleScene::RerunState)});
        co_return;
    }
    if (outcome->error && !Session().Cloud()) {
        // No character was taken, so the scene could not load: its button makes the character again.
        UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(NAME_TAKEN_TEXT), BtnType::ONE_BTN,
                                                  {.onOkClick = Callback(this, &TitleScene::RerunState)});
        co_return;
    }
    if (outcome->error) {
        // This popup has no action of its own: it only informs, and the start moves on beneath it.
        UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(NAME_TAKEN_TEXT), BtnType::ONE_BTN);
    }
    MoveNextState();
}

// LOAD_SCENE

void TitleScene::SyncCloudData() {
    // Runs once for each player's state. The flag is set after the two records are zeroed, and
    // from then on bests earned later are left alone.
    AccountRules& account = User().Account();
    if (account.IsGuildRaidDataSync()) {
        return;
    }
    UserSubInfo& subInfo = User().Records().userSubDataInfo;
    subInfo.BestGuildBossLevel = 0;
    subInfo.BestGuildBossDamagePercent = 0;
    account.SetIsGuildRaidDataSync(true);
}

Task<> TitleScene::GetServerCreatedTime() {
    const auto created = co_await Session().Of<NicknameCalls>().GetServerCreatedTime();
    // Without an answer the session keeps the time it has, and the start goes on.
    if (created) {
        // Korean time is nine hours ahead of UTC, so a server created at 20:00 UTC counts as
        // created at 05:00 of the next day.
        Session().SetServerCreatedTimeKST(
            GameExtensions::ConvertUtcToKST(DateTime::Parse(created->serverCreatedTime)));
    }
}

Task<> TitleScene::Main() {
    // The awaited steps run one after the other, each starting when the one before has finished.
    User().LifeCycle().PrepareForMainScene();
    co_await Player::Integrated::Init();
    co_await StartUpFeatures::SyncDevice();
    co_await StartUpFeatures::AsyncGetMyShockTroop();
    co_await StartUpFeatures::InitLabyrinth();
    // This call and the next are not awaited, so the steps below must not count on their answers.
    Session().Of<InvitationCalls>().AsyncGetFriendInvite();
    Session().Of<NicknameCalls>().AsyncUpdateLanguage(
        LocalizationReader::GetServerLanguage(LocalizationReader::GetLanguage()));
    StartUpFeatures::InitPushMessaging();
    StartUpFeatures::InitInvade();
    Player::Currency::Init();
    StartUpFeatures::InitEventDungeon();
}

// Restoring from the cloud copy

Routine TitleScene::LoadUserDataFromServer(JsonValue records) {
    // The stored save goes first, then a character is made under the name still held in memory,
    // and only then does the copy replace the state. The name has to be read before LoadCloudCopy
    // overwrites it.
    HideProgress();
    DebugWrapper::Log("Loading the player's data from the server");
    SaveLoadManager::DeleteSaveDataAll();
    co_await Session().Of<CharacterCalls>().CreateCharacterAsync(User().Account().GetUserName());
    co_await DelayRealtime(RESTORE_PAUSE_SECONDS);
    if (!LoadCloudCopy(records)) {
        // An unreadable copy is not stored, let alone uploaded over the cloud's.
        ShowRetryConfirmPopup();
        co_return;
    }
    co_await DelayRealtime(RESTORE_PAUSE_SECONDS);
    // The rest runs through callbacks: OnRestoredStored starts the upload, and OnRestoredUploaded
    // moves on or offers the retry. The coroutine itself ends here.
    SaveLoadManager::SaveAll(Callback(this, &TitleScene::OnRestoredStored));
}

void TitleScene::OnRestoredStored(bool /*isStored*/) {
    DebugWrapper::Log("The data from the server is stored; uploading it");
    SaveDataToServer();
}

void TitleScene::SaveDataToServer() {
    // A last save time of 0 or less counts as no save, so there is nothing to upload and the start
    // moves on at once. From 1 upwards the upload decides.
    if (User().CloudSave().GetLastUserLoginInfo().LastDataSaveTime < 1) {
        MoveNextState();
        return;
    }
    User().CloudSave().SaveDataAllToServer(Callback(this, &TitleScene::OnRestoredUploaded));
}

void TitleScene::OnRestoredUploaded(bool isUploaded) {
    if (isUploaded) {
        MoveNextState();
    } else {
        // The state does not move on until an upload succeeds: the retry runs the current state
        // from its beginning.
        ShowRetryConfirmPopup();
    }
}

Task<> TitleScene::SyncLoadServerData() {
    const vantel::ServerDataWrapper data = co_await Session().Of<SaveCalls>().LoadServerDataAsync();
    Session().SetServerData(data);
    // The balances are handed over separately from the session's data, and from the same answer,
    // so the two agree.
    Player::TakeServerBalances(data.currency);
}

// Popups

void TitleScene::ShowRequestTimeConfirmPopup() {
    HideProgress();
    const TextId message = Device::Current().IsNetworkReachable() ? SLOW_ANSWER_TEXT : NO_CONNECTION_TEXT;
    AskTwoWays(Localization::Dev(message), {RETRY_TEXT, Callback(this, &TitleScene::RetryTimedRequest)},
               {QUIT_TEXT, QuitGame});
}

// The flags are cleared before the state runs again. With an old error still set,
// WaitForResponseTimeRoutine would finish at once, before the new request has an answer.
void TitleScene::RetryTimedRequest() {
    responseTimeSuccess = false;
    responseTimeErrorType = web::WebRequestErrorType::NONE;
    RerunState();
}

// Checks the two flags once a frame and ends on either, so onFinish runs after an error as well
// and has to look at the flags itself. When one is already set, it runs without waiting a frame.
// An empty onFinish would throw.
Routine TitleScene::WaitForResponseTimeRoutine(std::function<void()> onFinish) {
    while (!responseTimeSuccess && responseTimeErrorType == web::WebRequestErrorType::NONE) {
        co_await NextFrame();
    }
    onFinish();
}

void TitleScene::CheckShowRetryConfirmPopup() {
    if (!shouldShowRetryConfirmPopup) {
        return;
    }
    // Cleared before the popup opens, so that several requests raised before this check give one
    // popup, and a later request can open another.
    shouldShowRetryConfirmPopup = false;
    HideProgress();
    const TextId message = Device::Current().IsNetworkReachable() ? NO_SERVER_TEXT : NO_NETWORK_TEXT;
    AskTwoWays(Localization::Dev(FailureText(message)), {RETRY_TEXT, Callback(this, &TitleScene::RerunState)},
               {QUIT_TEXT, QuitGame});
}

// A disk fault outranks the reason passed in: when a save was refused during the step, the player
// reads about the storage and not about the server, even if the network is down too.
TextId TitleScene::FailureText(TextId otherwise) const {
    const std::optional<StorageFault> fault = storageFaults.Last();
    return fault ? RetryStartText(*fault) : otherwise;
}

// Despite its name this opens no popup: it switches to the account that AfterLogin left in
// authKey.
void TitleScene::CheckShowReloadPopup() {
    if (!shouldShowReloadPopup) {
        return;
    }
    shouldShowReloadPopup = false;
    // Another account signed in on this device, and it has not logged in yet: nothing can be asked of its
    // characters now. The state of the one before is set aside; the login then finds this account's
    // character, and the state step loads its cloud copy.
    User().ClearUserData();
    // Must follow the clear. This call stores the sub data, and would otherwise save the former
    // account's data under the new key.
    SetUserAndProvider(authKey, Session().LoginProviderKey());
}

// With curState at NONE the two states differ even when the start is already waiting for the
// login, so the request does not look like the state that is running.
void TitleScene::BackToLogin() {
    nextState = State::WAIT_FOR_LOGIN;
    curState = State::NONE;
}

// Serves a failed sign-in. The single button leads back to the sign-in and does not rerun the
// current state, although it carries the retry label.
void TitleScene::CheckShowReLoginPopup() {
    if (!shouldShowReLoginPopup) {
        return;
    }
    shouldShowReLoginPopup = false;
    HideProgress();
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(RELOGIN_TEXT), BtnType::ONE_BTN,
        {.onOkClick = Callback(this, &TitleScene::BackToLogin), .buttonName = Localization::Dev(RETRY_TEXT)});
}

void TitleScene::CheckShowRemoveGpgsPopup() {
    if (!shouldShowRemoveGpgsPopup) {
        return;
    }
    shouldShowRemoveGpgsPopup = false;
    HideProgress();
    // The button leads to the same place as the one for a failed sign-in, so the player can pick
    // another way to sign in. Only the texts differ.
    UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(PLAY_GAMES_TEXT), BtnType::ONE_BTN,
                                              {.onOkClick = Callback(this, &TitleScene::BackToLogin),
                                               .buttonName = Localization::Dev(PLAY_GAMES_BUTTON_TEXT)});
}

}  // namespace ember
