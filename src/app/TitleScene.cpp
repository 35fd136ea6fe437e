/*
 * Takes the player from the first progress bar to the main scene through a fixed sequence of
 * states. Opening prepares the preferences, texts and tables and sets the first state; from then
 * on Update sees that nextState differs from curState and starts that state's step. A step ends by
 * moving on, by asking for a retry, or by leaving a popup or a callback to go on later. The steps
 * share the session, the static data and the save through singletons that earlier states have
 * filled, so the order of the states matters.
 */
#include "app/TitleScene.h"

#include <fmt/format.h>

#include "core/log/DebugWrapper.h"
#include "core/options/OptionManager.h"
#include "core/save/SecuredPrefs.h"
#include "core/texts/LanguageTexts.h"
#include "core/texts/Localization.h"
#include "core/texts/LocalizationReader.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeLeft.h"
#include "core/web/WebPages.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Errors.h"
#include "engine/base/Resettable.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "engine/base/Version.h"
#include "engine/graphics/Screen.h"
#include "engine/platform/Device.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/ab_test/VantelZovuriManager.h"
#include "player/ports/StartUpFeatures.h"
#include "player/records/ActivityType.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/activity_log/ActivityLogRules.h"
#include "player/rules/server_data/ServerDataRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/mail/MailReceipts.h"
#include "screens/ports/TitleLogin.h"
#include "screens/store/CashStoreGrant.h"
#include "screens/title/SceneLoader.h"
#include "screens/title/TitleLogo.h"
#include "screens/title/UIAuthKeyLoginPopUp.h"
#include "screens/title/UICheatUserPopup.h"
#include "screens/title/UILoadFromServerPopup.h"
#include "screens/title/UIMaintenancePopup.h"
#include "screens/title/UIShowInfoFromServerPopup.h"
#include "screens/title/UITermsOfUsePopup.h"
#include "screens/title/UITitleScenePanel.h"
#include "sdk/static_data/VantelStaticData.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsKinds.h"
#include "services/analytics/FirebaseLogger.h"
#include "services/notifications/LocalPushManager.h"
#include "services/store/PurchasePendingManager.h"
#include "services/store/QXIAPManager.h"
#include "session/QXVantelManager.h"
#include "session/config/ConfigCalls.h"
#include "session/login/LoginCalls.h"
#include "session/ports/Title.h"
#include "session/static_data/StaticDataCalls.h"
#include "session/status/StatusCalls.h"
#include "tables/GameVariables.h"
#include "tables/TableCaches.h"
#include "tables/TableManager.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/GameStatusRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/SharedRowTexts.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

using vantel::ServerState;

constexpr TextId FORCED_UPDATE_TEXT{10759};
constexpr TextId OPTIONAL_UPDATE_TEXT{15018};
constexpr TextId MAINTENANCE_TEXT{9763};
constexpr TextId MAINTENANCE_FROM_TEXT{21853};
constexpr TextId MAINTENANCE_AFTER_TEXT{21854};
constexpr TextId NOTICE_TEXT{11837};
constexpr TextId QUIT_TEXT{10780};
constexpr TextId NO_NAME_TEXT{10140};
constexpr TextId KEPT_PURCHASES_TEXT{932094};

/// The static data must come within this many seconds, or the state runs again.
constexpr float STATIC_DATA_SECONDS = 10;
// The limit for the second load, in StartSession.
constexpr float STATIC_DATA_AGAIN_SECONDS = 15;
/// How long the hand-over waits for the store before it goes on without it.
constexpr double STORE_PATIENCE_SECONDS = 10;
// The loader's bar begins just past LOAD_END_PERCENT, where the title's own bar stops, and ends
// just short of full.
constexpr float LOADER_END_PERCENT = 0.9998f;
constexpr float LOADER_START_OFFSET = 0.0001f;
constexpr int TARGET_FRAME_RATE = 60;

ConfigCalls& Config() {
    return QXVantelManager::Instance().Of<ConfigCalls>();
}

// Null until there is a session and its shared static data has arrived.
vantel::SharedStaticDataWrapper* SharedData() {
    QXVantelManager* session = QXVantelManager::Find();
    if (!session || !session->Static().HasShared()) {
        return nullptr;
    }
    return &session->Static().Shared();
}

// Set in OnStart and read by Find. Being Resettable, it does not carry the title of one run over
// to the next run in the same process.
Resettable<Ref<TitleScene>> current;

/// A lowest version that cannot be read may be any later one, so it is taken as not met: a retry would
/// only read the same text again.
bool IsBuildCurrent(std::string_view buildVersion) {
    try {
        return StatusCalls::CheckVersion(buildVersion);
    } catch (const ParseError& error) {
        DebugWrapper::LogError(fmt::format("The server's lowest version cannot be read: {}", error.what()));
        return false;
    }
}

void LogInflow(LogUserInflowType step) {
    FirebaseLogger::Instance().LogUserInflow(static_cast<int>(step), EnumName(step));
}

/// Each state's funnel step is named after it.
void LogInflowOf(TitleSceneState state) {
    // LOAD_TABLE, for example, looks for "start_load_table". A state with no step of that name is
    // passed over without an error.
    if (const auto step = TryParseEnum<LogUserInflowType>("start_" + ToLower(EnumName(state)))) {
        LogInflow(*step);
    }
}

}  // namespace

REGISTER_COMPONENT(TitleScene);

TitleScene* TitleScene::Find() {
    return current->Get();
}

void TitleScene::Bind(Bindings& b) {
    b("ManagerObject", ManagerObject);
    b("TitleScenePanel", TitleScenePanel);
    b("isAutoLogin", isAutoLogin);
    b.Handler("OnLoginBtnClick", &TitleScene::OnLoginBtnClick);
    b.Handler("OnChangeDropDownAuthKey", &TitleScene::OnChangeDropDownAuthKey);
}

void TitleScene::OnStart() {
    *current = this;
    // Looked up before Opening starts, because the states push these popups without checking for
    // them.
    AuthKeyLoginPopUp = UIManagedPanel::Get<UIAuthKeyLoginPopUp>();
    CheatUserPopup = UIManagedPanel::Get<UICheatUserPopup>();
    LoadFromServerPopup = UIManagedPanel::Get<UILoadFromServerPopup>();
    ShowInfoFromServerPopup = UIManagedPanel::Get<UIShowInfoFromServerPopup>();
    TermsOfUsePopup = UIManagedPanel::Get<UITermsOfUsePopup>();
    StartRoutine(Opening());
}

Routine TitleScene::Opening() {
    // The one-time wipe writes before the managers come on.
    SecuredPrefs::Init();
    TryResetPrefs();
    TitleScenePanel->SetActiveProgressBar(true);
    TitleScenePanel->StartProgressRoutine(0, LOAD_END_PERCENT);
    // The texts come before the managers and the first state, because the questions that the
    // states ask take their words from Localization.
    co_await LocalizationReader::LoadLocalizationSheet(true, false);

    LogInflow(LogUserInflowType::localized_load);
    ManagerObject->SetActive(true);
    ManagerObject->SetPersistent();
    Screen::SetTargetFrameRate(TARGET_FRAME_RATE);
    // Subscribed before the load starts, so that a loader that gives up early is still heard.
    TableManager::Instance().Loader().gaveUp.Subscribe(this, &TitleScene::OnTablesGaveUp);
    co_await TableLoad();

    UserInfoManager::Instance().SetLoadFromTitle(true);
    LogInflow(LogUserInflowType::app_start);
    SetState(State::LOAD_VANTEL_AND_STATICDATA);
}

// A step that moves on at once changes only nextState, so the state after it starts in a later
// Update and steps do not nest. The popup checks below run each frame, also while a step is
// waiting.
void TitleScene::Update() {
    if (nextState != curState) {
        UpdateState();
    }
    CheckShowRetryConfirmPopup();
    CheckShowReloadPopup();
    CheckShowReLoginPopup();
    CheckShowRemoveGpgsPopup();
}

// Relies on the states being declared in the order in which they run. Until Update has taken the
// new state up, a second call changes nothing, since both calls reckon from the same curState.
void TitleScene::MoveNextState() {
    if (curState == State::LOAD_SCENE) {
        DebugWrapper::LogError("The last state has no state after it");
        return;
    }
    nextState = static_cast<State>(static_cast<int>(curState) + 1);
}

// Update starts a state only when nextState and curState differ, so curState is put back to NONE.
// After LOAD_TABLE the pair is LOAD_TABLE and NONE, and the next Update runs the table step again.
void TitleScene::RerunState() {
    nextState = curState;
    curState = State::NONE;
}

void TitleScene::HideProgress() {
    TitleScenePanel->SetActiveProgressBar(false);
}

void TitleScene::UpdateState() {
    // Set before the network check below. When the network is missing, the two states are already
    // equal, so Update does not start this one again each frame while the retry popup is open.
    curState = nextState;
    storageFaults.Clear();
    TitleScenePanel->SetActiveProgressBar(true);
    TitleScenePanel->ShowUUIDText(true);
    if (!Device::Current().IsNetworkReachable()) {
        ShowRetryConfirmPopup();
        return;
    }
    // Logged only once the network is there, so a state counts when its step really starts. A
    // rerun logs it again.
    LogInflowOf(curState);
    // The task is not awaited, so a step that waits for the server does not hold up the frame.
    RunState(curState);
}

Task<> TitleScene::RunState(State state) {
    co_await Guarded(state, RunBody(state));
}

Task<> TitleScene::Guarded(State state, Task<> step) {
    // A step that throws would leave the title waiting: the player gets the retry instead.
    try {
        co_await step;
    } catch (const OperationCanceled&) {
        // A cancelled step has not failed: it passes on and asks for no retry.
        throw;
    } catch (const std::exception& error) {
        DebugWrapper::LogError(fmt::format("The start failed in {}: {}", EnumName(state), error.what()));
        // A step can fail after the title has left its state. AfterStaticData, for one, goes on
        // with the sign-in and the store once its callback has moved the title on. Such a late
        // failure is logged, but must not put a retry over another state.
        if (curState == state) {
            ShowRetryConfirmPopup();
        }
    }
}

// Returning from here does not mean that the state is over: the terms of use and the sign-in, for
// example, return at once and go on from a popup or a callback.
Task<> TitleScene::RunBody(State state) {
    switch (state) {
        case State::LOAD_VANTEL_AND_STATICDATA:
            co_await LoadVantelAndStaticData();
            break;
        case State::CHECK_STATICDATA:
            co_await CheckStaticData();
            break;
        case State::LOAD_TABLE:
            co_await LoadTable();
            break;
        case State::CACHING_TABLE:
            CachingTable();
            break;
        case State::CONFIRM_TERMS_OF_USE:
            ConfirmTermsOfUse();
            break;
        case State::WAIT_FOR_LOGIN:
            WaitForLogin();
            break;
        case State::USER_LOGIN:
            UserLogin();
            break;
        case State::CHECK_USER_LOGIN_INFO:
            co_await CheckUserLoginInfo();
            break;
        // Neither has work of its own. They still take their turn, because MoveNextState goes
        // through the states one by one.
        case State::MAKE_USER_LOGIN_INFO:
        case State::CHECK_SERVER_TIME:
            MoveNextState();
            break;
        case State::CHECK_CHEATER:
            co_await CheckCheater();
            break;
        case State::LOAD_USER_DATA:
            co_await LoadUserData();
            break;
        case State::MAKE_NICKNAME:
            MakeNickname();
            break;
        case State::LOAD_SCENE:
            co_await LoadScene();
            break;
        default:
            DebugWrapper::LogError(fmt::format("The title has no step for the state {}", EnumName(state)));
    }
}

// LOAD_VANTEL_AND_STATICDATA

Task<> TitleScene::LoadVantelAndStaticData() {
    // The flag is captured by reference, which holds because the call is awaited here. When the
    // config fails, the other callback asks for the retry, and the static data is not asked for.
    bool isConfigLoaded = false;
    co_await Config().LoadConfigFromVantel([&isConfigLoaded] { isConfigLoaded = true; },
                                           Callback(this, &TitleScene::ShowRetryConfirmPopup));
    if (isConfigLoaded) {
        co_await AfterStaticData();
    }
}

void TitleScene::OnStaticDataLoaded() {
    MoveNextState();
}

Task<> TitleScene::AfterStaticData() {
    // The success callback moves the title on while this routine continues, so CHECK_STATICDATA
    // can start before the sign-in is ready and the store has been told to start.
    co_await Config().LoadStaticData(Callback(this, &TitleScene::OnStaticDataLoaded),
                                     Callback(this, &TitleScene::RerunState), STATIC_DATA_SECONDS);
    FirebaseWrapper& signIn = FirebaseWrapper::Instance();
    co_await WaitUntil([&signIn] { return signIn.IsInitDone(); });
    if (QXVantelManager* session = QXVantelManager::Find(); session) {
        session->Of<StaticDataCalls>().TakeQueueLimits();
    }
    // Only begins the store's start; WaitForStore, in LOAD_SCENE, is where the title waits for it.
    QXIAPManager::Instance().InitializePurchasing();
}

// CHECK_STATICDATA

Task<> TitleScene::CheckStaticData() {
    DebugWrapper::Log("[QXVANTEL] comparing the server's settings");
    vantel::SharedStaticDataWrapper* shared = SharedData();
    if (!shared) {
        ShowRetryConfirmPopup();
        HideProgress();
        co_return;
    }
    // The lowest version in the static data is compared before the server is asked for its status.
    // A build below it gets the store or the exit, with no way to play on.
    if (!IsBuildCurrent(shared->gameStatus->buildVersion)) {
        OpenMarket(FORCED_UPDATE_TEXT, false);
        HideProgress();
        co_return;
    }

    const vantel::ResponseGetGameStatusData status =
        co_await Config().LoadGameStatusData(std::string(AppVersion()));
    switch (status.serverState) {
        case ServerState::ForceUpdate:
            OpenMarket(FORCED_UPDATE_TEXT, false);
            HideProgress();
            break;
        // The one update that can be declined: the question's right button then runs
        // ContinueAfterStatus.
        case ServerState::NoticeUpdate:
            OpenMarket(OPTIONAL_UPDATE_TEXT, true, Callback(this, &TitleScene::ContinueAfterStatus));
            HideProgress();
            break;
        // An undefined state counts as closed, like a stop or a maintenance, so the player does
        // not get past it.
        case ServerState::Undefined:
        case ServerState::Stop:
        case ServerState::Maintenance: {
            std::string message = Localization::Dev(MAINTENANCE_TEXT);
            // The server's notice is used only when it gives no start time. With one,
            // ShowMaintenance makes its words from the times and keeps the standard text for a
            // start that it cannot read.
            if (status.startTime.empty() && !status.localizedNotice.empty()) {
                message = GameExtensions::GetLocalizedStringOnArray(status.localizedNotice);
            }
            ShowMaintenance(message, status.startTime, status.endTime);
            HideProgress();
            break;
        }
        default:
            ContinueAfterStatus();
    }
}

void TitleScene::ContinueAfterStatus() {
    // Taken without a null check: CheckStaticData has found the shared data before either of the
    // ways that lead here.
    vantel::SharedStaticDataWrapper& shared = *SharedData();
    UserInfoManager::Instance().ServerData().SetServerEventNoticeUrl(shared.gameStatus->serverEventNotice);
    SaveLoadManager& saves = SaveLoadManager::Instance();
    saves.SetSaveFailedDelay(shared.gameVariableData->saveDelay);
    saves.SetSaveFailedDelayCount(shared.gameVariableData->saveDelayCnt);
    MoveNextState();
}

// What is shown depends on the times that can be read. Both give the popup with the time left, a
// start alone gives a text with its hour and minute, and otherwise the message stands as it came.
// An end without a start is not used.
void TitleScene::ShowMaintenance(const std::string& message, const std::string& startTime,
                                 const std::string& endTime) {
    const auto openNotice = [] { StartUpFeatures::PushArticlePopup(); };
    // The question's answer closes it: it is asked again under the news, for the player to come back to.
    const auto askAgainUnderNotice = Callback(this, [this, message, startTime, endTime] {
        ShowMaintenance(message, startTime, endTime);
        StartUpFeatures::PushArticlePopup();
    });
    const auto quit = [] { Engine::RequestQuit(); };
    // A time that cannot be read is told as no time, so that the notice still says maintenance.
    const std::optional<DateTime> start = DateTime::TryParse(startTime);
    const std::optional<DateTime> end = DateTime::TryParse(endTime);
    if (start && end) {
        Ref<UIMaintenancePopup> popup = UIManagedPanel::Get<UIMaintenancePopup>();
        PushPanel(*popup);
        // The popup gets the time left until the end: 45 minutes at 11:15 for an end at 12:00
        // local time. Once the end has passed, the value is negative.
        popup->SetUI(end->ToLocalTime() - Clock::Now(), openNotice, quit);
        return;
    }

    std::string text = message;
    if (start) {
        text = Localization::Dev(MAINTENANCE_FROM_TEXT, start->ToLocalTime().ToString("HH:mm"),
                                 Localization::Dev(MAINTENANCE_AFTER_TEXT));
    }
    AskTwoWays(text, {NOTICE_TEXT, askAgainUnderNotice}, {QUIT_TEXT, quit});
}

// LOAD_TABLE, CACHING_TABLE

Task<> TitleScene::LoadTable() {
    // The first time round there is nothing to start, only the load begun in Opening to wait for.
    // After a failure the flag is cleared and the tables are loaded anew, so that a retry has a
    // fresh load to wait for.
    if (tableLoadFailed) {
        tableLoadFailed = false;
        co_await TableLoad();
    }
    // The tables and the localization end separately, and both must be there. A failure found
    // while waiting leaves tableLoadFailed set, which is what makes the rerun take the branch
    // above.
    while (!(legacyLoadEnd && localizationLoadEnd)) {
        if (tableLoadFailed) {
            ShowRetryConfirmPopup();
            co_return;
        }
        co_await NextFrame();
    }
    MoveNextState();
}

void TitleScene::CachingTable() {
    // The caches are made from the loaded tables, so this state has to follow LOAD_TABLE.
    TableCaches::MakeCacheTable();
    OptionManager::ApplyOptionAll();
    MoveNextState();
}

// CONFIRM_TERMS_OF_USE, WAIT_FOR_LOGIN, USER_LOGIN

void TitleScene::ConfirmTermsOfUse() {
    const LocalizationLanguage language = LocalizationReader::GetLanguage();
    if (vantel::SharedStaticDataWrapper* shared = SharedData(); shared) {
        for (const vantel::QXLocalizationLanguage target : shared->skipTermsOfUseData->targetLanguages) {
            if (KvUtill::GetLocalizationLanguage(target) == language) {
                // Stored as if accepted, so the player is not asked later either, even if the
                // language changes or leaves the server's list.
                SecuredPrefs::SetBool(CheckTermsOfUseKey, true);
                MoveNextState();
                return;
            }
        }
    }
    // Only the key's presence counts here; its value is not read.
    if (SecuredPrefs::HasKey(CheckTermsOfUseKey)) {
        MoveNextState();
        return;
    }
    HideProgress();
    PushPanel(*TermsOfUsePopup);
    // The title stays in this state until the popup calls back.
    TermsOfUsePopup->SetUI([this] {
        SecuredPrefs::SetBool(CheckTermsOfUseKey, true);
        MoveNextState();
    });
}

void TitleScene::WaitForLogin() {
    // Despite the state's name nothing is waited for: the provider that SetLoginProviderKey stored
    // is taken, or Guest when there is none, and the title moves on.
    const int stored = SecuredPrefs::HasKey(LoginProvider)
                           ? SecuredPrefs::GetInt(LoginProvider)
                           : static_cast<int>(vantel::LoginProviderKey::Guest);
    QXVantelManager::Instance().SetLoginProviderKey(static_cast<vantel::LoginProviderKey>(stored));
    MoveNextState();
}

void TitleScene::UserLogin() {
    // With an auth key there is no sign-in at all. The key comes from the save; where there is no
    // save, the default key is used and written, so that the next start finds it there.
    if (TitleScenePanel->isAuthKeyLogin) {
        UserInfoManager& user = UserInfoManager::Instance();
        if (SaveLoadManager::HasSaveData()) {
            // The sub data alone is loaded at this point, because it holds the key.
            user.LoadData(LocalSaveDataType::SUB_DATA);
            authKey = user.Account().GetUserAuthKey();
        } else {
            authKey = GameVariables::DefaultAuthKey();
            user.Account().SetUserAuthKey(authKey);
            WriteSubDataSave();
        }
        MoveNextState();
        return;
    }

    HideProgress();
    const vantel::LoginProviderKey provider = QXVantelManager::Instance().LoginProviderKey();
    DebugWrapper::Log(fmt::format("Signing in with {}", EnumName(provider)));
    // Going on is left to this one callback, whichever provider signs the player in; the step
    // itself does not move the title.
    const FirebaseWrapper::FinishLogin onFinish = Callback(this, &TitleScene::AfterLogin);
    switch (provider) {
        case vantel::LoginProviderKey::Guest:
            FirebaseWrapper::SignInWithAnonymous(onFinish);
            break;
        case vantel::LoginProviderKey::Google:
            FirebaseWrapper::SignInWithGooglePlayPlatform(onFinish, false);
            break;
        case vantel::LoginProviderKey::Gmail:
            FirebaseWrapper::SignInWithGoogle(onFinish, false);
            break;
        default:
            // No sign-in exists for it here: the player signs in again, as a guest by default.
            DebugWrapper::LogError(fmt::format("No sign-in for the provider {}", EnumName(provider)));
            // With the key gone, WaitForLogin falls back to Guest the next time it runs.
            SecuredPrefs::DeleteKey(LoginProvider);
            ShowReLoginPopup();
    }
}

// CHECK_USER_LOGIN_INFO, CHECK_CHEATER

Task<> TitleScene::CheckUserLoginInfo() {
    // The key is settled in USER_LOGIN, so this state must come after it. What follows from the
    // answer is left to OnBackendLogin.
    co_await QXVantelManager::Instance().Of<LoginCalls>().LoginVantel(
        authKey, Callback(this, &TitleScene::OnBackendLogin));
}

Task<> TitleScene::CheckCheater() {
    DebugWrapper::Log("[QXVANTEL] checking the ban");
    std::optional<vantel::ResponseGetCheaterData> cheater;
    // A check that failed must not pass for a player without a ban, so it asks for a retry and
    // does not move on. An answer that arrives empty, in contrast, counts as no ban.
    try {
        cheater = co_await QXVantelManager::Instance().Of<StatusCalls>().CheckCheater();
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        DebugWrapper::LogError(fmt::format("[QXVANTEL] the ban check failed - {}", error.what()));
        ShowRetryConfirmPopup();
        co_return;
    }
    const bool isBanned = cheater && cheater->isBanned;
    DebugWrapper::Log(fmt::format("[QXVANTEL] banned: {}", isBanned));
    if (!isBanned) {
        MoveNextState();
        co_return;
    }
    // Nothing moves on from here, so a banned player stays on the popup.
    CheatUserPopup->SetUserNickNameText(cheater->nickname);
    CheatUserPopup->SetUUIDText(std::to_string(cheater->characterId));
    PushPanel(*CheatUserPopup);
    HideProgress();
}

// MAKE_NICKNAME, LOAD_SCENE

void TitleScene::MakeNickname() {
    // The name is read from the account, so this state belongs after LOAD_USER_DATA.
    if (UserInfoManager::Instance().Account().GetUserName().empty()) {
        CreateNoNameNickName();
    } else {
        MoveNextState();
    }
}

// Does the last work before the game in a fixed order: the session, Main, the store, the kept
// purchases, the mails, and only then the change of scene. A retry goes through it again from the
// top, but leaves StartSession out.
Task<> TitleScene::LoadScene() {
    if (LocalPushManager* pushes = LocalPushManager::Find()) {
        pushes->NotificationPermission();
    }
    SyncCloudData();
    co_await StartUpFeatures::AsyncRefreshRankingEventDto();
    co_await GetServerCreatedTime();

    UserInfoManager& user = UserInfoManager::Instance();
    // MAKE_NICKNAME has had its turn by now, so a player still without a name can only quit.
    if (user.Account().GetUserName().empty()) {
        ShowQuitPopup(NO_NAME_TEXT);
        co_return;
    }

    // The flag goes up before the await, so a session start that breaks off part-way is not
    // repeated by the retry either.
    if (!hasStartedSession) {
        // A retry of the hand-over starts the session's work only once.
        hasStartedSession = true;
        co_await StartSession();
    }

    // Asked for after StartSession, which may have loaded the static data a second time.
    vantel::SharedStaticDataWrapper* shared = SharedData();
    co_await Main();
    if (!(shared && shared->contentsLock->checkIapInitBeforeMainScene)) {
        co_await WaitForStore();
    }
    // The player's state is whole from here, so goods bought and not yet granted can be granted now.
    CashStoreGrant::Install();
    // Comes after Install, so that the grant is in place when pending purchases are processed.
    // Those that still have no seller are counted next, in TellKeptPurchases.
    PurchasePendingManager::Instance().ProcessPendingPurchases();
    co_await TellKeptPurchases();
    co_await MailReceipts::AsyncSettle();

    TitleScenePanel->StartProgressEndRoutine(LOAD_END_PERCENT + LOADER_START_OFFSET);
    // Lets the bar finish its run, so that the loader takes it over at the value where its own
    // part begins.
    co_await WaitUntil([this] { return !TitleScenePanel->runEndAni; });
    TitleScenePanel->SetProgressText("");
    SceneLoader* loader = SceneLoader::Create();
    loader->LoadScene("MainScene", LOAD_END_PERCENT + LOADER_START_OFFSET, LOADER_END_PERCENT);
    loader->TitleLogo->ShowLogo(true);
    loader->UUIDText->SetText(TitleScenePanel->UUIDText->GetText());
}

Task<> TitleScene::StartSession() {
    UserInfoManager& user = UserInfoManager::Instance();
    UIPanelStackManager::Instance().Clear();
    user.ActivityLog().AddUserActivityLog(ActivityType::LOGIN_COUNT, Decimal(1));
    QXVantelManager& session = QXVantelManager::Instance();
    // Checked first, so that a provider already linked to the account is not set again at each
    // start.
    if (!user.Account().HasLinkedProviderKey(session.LoginProviderKey())) {
        user.Account().SetLinkedProviderKey(session.LoginProviderKey());
    }

    session.SetIsLoaded(true);
    StaticDataCalls& staticData = session.Of<StaticDataCalls>();
    staticData.RegisterStaticDataReload();
    AdsManager::Instance().LoadRewardedAd();
    FirebaseLogger::Instance().LogKeepAliveRoutine();
    FirebaseLogger::Instance().LogStageRoutine();

    vantel::SharedStaticDataWrapper* shared = SharedData();
    // The data of the first load decides whether there is a second. No failure callback is given
    // this time, so a timeout does not rerun the state as it does in AfterStaticData.
    if (shared && shared->gameVariableData->needLoadStaticDataTwice) {
        co_await Config().LoadStaticData([&staticData] { staticData.InvokeAllStaticData(); }, {},
                                         STATIC_DATA_AGAIN_SECONDS);
    }

    if (VantelZovuriManager* abTests = VantelZovuriManager::Find()) {
        // Awaited, so that the login event is sent only after the manager's start. Without a
        // manager both are left out.
        co_await abTests->Init();
        abTests->LoginEvent(session.CharacterCreatedTime());
    }

    // None of these three is awaited, so the hand-over does not wait for what the server answers.
    staticData.ReloadStaticDataFromServer();
    session.Of<StatusCalls>().CheckUserStatus();
    session.Of<StatusCalls>().CheckGameStatus();
}

Task<> TitleScene::WaitForStore() {
    // Measured in unscaled time, so the game's time scale does not stretch the limit. A wait begun
    // at 42 s gives up on the first frame at or after 52 s, and returns normally, because the game
    // can be played without the store.
    const double deadline = Time::UnscaledTime() + STORE_PATIENCE_SECONDS;
    while (!QXIAPManager::Instance().IsInitialized()) {
        if (Time::UnscaledTime() >= deadline) {
            DebugWrapper::LogError("The store did not start: the game goes on without it");
            co_return;
        }
        co_await NextFrame();
    }
}

Task<> TitleScene::TellKeptPurchases() {
    const int kept = QXIAPManager::Instance().CountPendingSoldByNoOne();
    if (kept == 0) {
        co_return;
    }
    const Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(KEPT_PURCHASES_TEXT, kept), BtnType::ONE_BTN);
    // The reference turns false once the popup is gone, so this holds the start until the player
    // has closed it. If no popup was made, the wait ends at once.
    co_await WaitUntil([popup] { return !popup; });
}

// Popups

void TitleScene::AskTwoWays(std::string_view message, const Answer& left, const Answer& right) {
    Ref<UIConfirmPopup> popup =
        UIConfirmPopupManager::CreateConfirmPopup(message, BtnType::TWO_BTN,
                                                  {.onLeftClick = left.action,
                                                   .onRightClick = right.action,
                                                   .buttonName = Localization::Dev(left.label),
                                                   // Nothing lies behind a question of the title.
                                                   .staysOnBack = true});
    if (popup) {
        // The options above name only the left button, so the right one gets its label here, by
        // its index 1.
        popup->SetBtnLabel(1, right.label);
    }
}

void TitleScene::ShowQuitPopup(TextId message) {
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(message), BtnType::ONE_BTN,
        {.onOkClick = [] { Engine::RequestQuit(); }, .buttonName = Localization::Dev(QUIT_TEXT)});
}

void TitleScene::OpenMarket(TextId message, bool canContinue, std::function<void()> onContinue) {
    constexpr TextId STORE_TEXT{9969};
    constexpr TextId PLAY_ON_TEXT{15017};
    // Quits unless canContinue is set. With canContinue but no onContinue, the right button does
    // nothing beyond closing the question.
    std::function<void()> right = [] { Engine::RequestQuit(); };
    if (canContinue) {
        right = [onContinue] {
            if (onContinue) {
                onContinue();
            }
        };
    }
    // The store's answer closes the question: it is asked again, for the player who comes back without
    // updating.
    const auto openStore = Callback(this, [this, message, canContinue, onContinue] {
        // Asked again before the store opens, so the question already stands when the player
        // returns. The same arguments are passed on, so an optional update stays optional.
        OpenMarket(message, canContinue, onContinue);
        Common::OpenGoogleMarket();
    });
    AskTwoWays(Localization::Dev(message), {STORE_TEXT, openStore},
               {canContinue ? PLAY_ON_TEXT : QUIT_TEXT, right});
}

// For callers that do not hold the title. It does nothing when there is none, and offers no way to
// play on.
void OpenMarketOnTitle(TextId message) {
    if (TitleScene* title = TitleScene::Find()) {
        title->OpenMarket(message, false);
    }
}

void TitleScene::OnLoginBtnClick() {
    if (curState != State::WAIT_FOR_LOGIN) {
        return;
    }
    // All the sign-in buttons go before the title moves on, so that a second way of signing in
    // cannot be pressed during the first.
    TitleScenePanel->ShowGoogleLoginBtn(false);
    TitleScenePanel->ShowGooglePlayLoginBtn(false);
    TitleScenePanel->ShowAppleLoginBtn(false);
    TitleScenePanel->ShowAuthKeyLoginBtn(false);
    TitleScenePanel->ShowGuestLoginBtn(false);
    MoveNextState();
}

void TitleScene::OnChangeDropDownAuthKey() {
    AuthKeyLoginPopUp->OnChangeDropDown();
}

// Written in two places: the session's value is the one that USER_LOGIN reads in this run, and the
// stored one is what WaitForLogin takes at the next start.
void TitleScene::SetLoginProviderKey(vantel::LoginProviderKey key) {
    QXVantelManager::Instance().SetLoginProviderKey(key);
    SecuredPrefs::SetInt(LoginProvider, static_cast<int>(key));
}

void TitleScene::OnApplicationQuit() {
    // A player who leaves before the first save starts from scratch next time.
    if (!SaveLoadManager::HasSaveData()) {
        // The acceptance of the terms and the stored provider go too, so the next start asks for
        // the terms again, unless the language skips them, and signs in as a guest.
        SecuredPrefs::DeleteAll();
        FirebaseWrapper::SignOut(true);
    }
}

}  // namespace ember

namespace ember {

// Lets code that knows only the TitleLogin port set the provider without depending on the scene.
void TitleLogin::SetLoginProviderKey(vantel::LoginProviderKey key) {
    TitleScene::SetLoginProviderKey(key);
}

}  // namespace ember
