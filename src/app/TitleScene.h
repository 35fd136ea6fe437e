#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Enum.h"
#include "engine/base/TextId.h"
#include "engine/platform/StorageFaults.h"
#include "engine/scene/Component.h"
#include "services/sign_in/FirebaseWrapper.h"
#include "tables/TableLoader.h"
#include "ui/web/WebRequestData.h"

namespace ember::vantel {
enum class LoginProviderKey;
}

namespace ember {

class Fields;
class JsonValue;
class UIAuthKeyLoginPopUp;
class UILoadFromServerPopup;
class UIShowInfoFromServerPopup;
class UICheatUserPopup;
class UITermsOfUsePopup;
class UITitleScenePanel;

/// What the device downloaded of a table or of the text sheet, and which version of the app did so. It
/// counts only for that version. The data version is kept whole, as published: one cut short would never
/// match again.
struct LegacyDataVersion {
    std::string appVersion;
    int64_t dataVersion = 0;

    void Describe(Fields& f);
};
using LocalizationDataVersion = LegacyDataVersion;

/// The steps of the start, in the order in which they run.
NAMED_ENUM(TitleSceneState,
    NONE,
    LOAD_VANTEL_AND_STATICDATA,
    CHECK_STATICDATA,
    LOAD_TABLE,
    CACHING_TABLE,
    CONFIRM_TERMS_OF_USE,
    WAIT_FOR_LOGIN,
    USER_LOGIN,
    CHECK_USER_LOGIN_INFO,
    MAKE_USER_LOGIN_INFO,
    CHECK_CHEATER,
    CHECK_SERVER_TIME,
    LOAD_USER_DATA,
    MAKE_NICKNAME,
    LOAD_SCENE);

/// Takes the game from a cold start to the main scene: the backend's configuration and status, the tables,
/// the terms, the sign-in and the login, the ban check, the player's state from the cloud copy or a new
/// character, and the start-up work of the main game. Each step is a state; a step that fails shows a popup
/// whose buttons retry that step, go back to the sign-in, or quit.
class TitleScene : public Component {
public:
    using State = TitleSceneState;

    static constexpr std::string_view CheckTermsOfUseKey = "title_scene_check_terms_of_use";
    static constexpr std::string_view LoginProvider = "VantelLoginProvider";
    static constexpr std::string_view ResetKey = "PrefsReset_6_1_0";
    static constexpr std::string_view LegacyDataVersionKeyFormat = "LegacyDataVersionKey_{0}";
    static constexpr std::string_view LocalizationDataVersionKey = "LocalizationDataVersionKey";
    static constexpr float LOAD_END_PERCENT = 0.9996f;

    /// Absent outside the title scene.
    static TitleScene* Find();

    void Bind(Bindings& b) override;

    State CurState() const { return curState; }
    void SetState(State state) { nextState = state; }
    void MoveNextState();

    // Popup requests, served on the next frame.

    void ShowRetryConfirmPopup() { shouldShowRetryConfirmPopup = true; }
    void ShowReloadPopup() { shouldShowReloadPopup = true; }
    void ShowReLoginPopup() { shouldShowReLoginPopup = true; }
    void ShowRemoveGpgsPopup() { shouldShowRemoveGpgsPopup = true; }

    /// Sends the player to the store; with `canContinue` the player may also play on.
    void OpenMarket(TextId message, bool canContinue, std::function<void()> onContinue = {});

    void AfterLogin(FirebaseLoginType result, const std::string& signedInKey);
    void SetUserAndProvider(const std::string& signedInKey, vantel::LoginProviderKey provider);

    static void SetLoginProviderKey(vantel::LoginProviderKey key);

    /// Absent when missing, or written by another version of the app.
    static std::optional<LegacyDataVersion> GetLegacyStaticDataVersion(const std::string& tableName);
    static void SetLegacyStaticDataVersion(const std::string& tableName, const LegacyDataVersion& version);
    static std::optional<LocalizationDataVersion> GetLoadLocalizationDataVersion();
    static void SetLoadLocalizationVersion(const LocalizationDataVersion& version);
    void OnLoginBtnClick();
    void OnChangeDropDownAuthKey();

    bool isAutoLogin = true;

private:
    void OnStart() override;
    void Update() override;
    void OnApplicationQuit() override;

    Routine Opening();
    void UpdateState();
    /// Re-enters the current state on the next frame.
    void RerunState();
    void HideProgress();
    Task<> RunState(State state);
    Task<> RunBody(State state);
    /// Awaits a step of `state`; one that fails offers the retry, unless the start has moved on.
    Task<> Guarded(State state, Task<> step);

    // The states

    Task<> LoadVantelAndStaticData();
    void OnStaticDataLoaded();
    Task<> AfterStaticData();
    Task<> CheckStaticData();
    void ContinueAfterStatus();
    void ShowMaintenance(const std::string& message, const std::string& startTime,
                         const std::string& endTime);
    Task<> LoadTable();
    void CachingTable();
    void ConfirmTermsOfUse();
    void WaitForLogin();
    void UserLogin();
    Task<> CheckUserLoginInfo();
    void OnBackendLogin(bool success);
    Task<> CheckCheater();
    Task<> LoadUserData();
    Task<> LoadLocalUserData();
    void MakeNickname();
    Task<> LoadScene();
    Task<> StartSession();

    // Tables and the text sheet

    Task<> TableLoad();
    void OnTablesGaveUp(const TableNames& failed);

    // The player's state

    static void TryResetPrefs();
    void WriteSubDataSave() const;
    Task<> ShowLoadFromServerPopup(TextId title, bool isPop);
    Task<> CheckUserCharacter(TextId title, bool isPop);
    Task<> LoadDataFromVantel();
    /// False when a record of the copy could not be read.
    bool LoadCloudCopy(const JsonValue& copy) const;
    Task<> CreateNoNameNickName();
    static void SyncCloudData();
    static Task<> GetServerCreatedTime();
    static Task<> Main();
    static Task<> WaitForStore();
    /// Until the player has read it: the paid purchases that are kept because no table sells their goods now.
    static Task<> TellKeptPurchases();

    // Popups

    /// For a request whose answer the title waits for: retry clears its flags and runs the state again.
    void ShowRequestTimeConfirmPopup();
    void RetryTimedRequest();
    Routine WaitForResponseTimeRoutine(std::function<void()> onFinish);

    /// Puts a cloud copy in place as the player's state, stores it and uploads it.
    Routine LoadUserDataFromServer(JsonValue records);
    void OnRestoredStored(bool isStored);
    void SaveDataToServer();
    void OnRestoredUploaded(bool isUploaded);
    static Task<> SyncLoadServerData();

    void CheckShowRetryConfirmPopup();
    /// The disk's refusal, when one came during this step, and else the other reason.
    TextId FailureText(TextId otherwise) const;
    void CheckShowReloadPopup();
    void CheckShowReLoginPopup();
    void CheckShowRemoveGpgsPopup();
    struct Answer {
        TextId label;
        std::function<void()> action;
    };
    /// A two-button question with labels of its own.
    static void AskTwoWays(std::string_view message, const Answer& left, const Answer& right);
    void ShowQuitPopup(TextId message);
    void BackToLogin();

    Ref<Node> ManagerObject;
    Ref<UITitleScenePanel> TitleScenePanel;
    Ref<UIAuthKeyLoginPopUp> AuthKeyLoginPopUp;
    Ref<UILoadFromServerPopup> LoadFromServerPopup;
    /// Opened by no step of the start.
    Ref<UIShowInfoFromServerPopup> ShowInfoFromServerPopup;
    Ref<UICheatUserPopup> CheatUserPopup;
    Ref<UITermsOfUsePopup> TermsOfUsePopup;

    State nextState = State::NONE;
    State curState = State::NONE;
    bool responseTimeSuccess = false;
    web::WebRequestErrorType responseTimeErrorType = web::WebRequestErrorType::NONE;
    bool shouldShowRetryConfirmPopup = false;
    bool shouldShowReloadPopup = false;
    bool shouldShowReLoginPopup = false;
    bool shouldShowRemoveGpgsPopup = false;
    /// What the disk refused since the step began. The local backend keeps its records on the same disk, so
    /// a call that it failed may be the disk's fault.
    StorageFaultWatch storageFaults;
    std::string authKey;

    bool legacyLoadEnd = false;
    bool localizationLoadEnd = false;
    /// A table, the text sheet or their versions could not be loaded: the table state loads them again.
    bool tableLoadFailed = false;
    bool hasStartedSession = false;
};

}  // namespace ember
