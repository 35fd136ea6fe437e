#include "session/QXVantelManager.h"

#include "core/input/InputManager.h"
#include "core/log/DebugWrapper.h"
#include "core/texts/StorageTexts.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Bindings.h"
#include "sdk/cloud/VantelCloud.h"
#include "sdk/cloud/save/SaveRequests.h"
#include "sdk/static_data/VantelStaticData.h"
#include "sdk/web/Req.h"
#include "sdk/web/RequestHandler.h"
#include "session/login/QXVantelLogin.h"
#include "session/ports/ExitScene.h"
#include "session/ports/PlayerSave.h"
#include "session/ports/SignIn.h"
#include "session/status/StatusCalls.h"

namespace ember {
namespace {

constexpr TextId SAVED_ELSEWHERE_TEXT{9955};
constexpr TextId NO_NETWORK_TEXT{10027};
constexpr TextId CONNECTION_LOST_TEXT{10433};
constexpr const char* PURCHASED_BEFORE_KEY = "HasPurchaseBefore_{0}";

}  // namespace

REGISTER_COMPONENT(QXVantelManager);

QXVantelManager::QXVantelManager() : lastSave([] { return SaveDataAllToServer(); }) {}

QXVantelManager::~QXVantelManager() = default;

void QXVantelManager::OnCreate() {
    // A title that is loaded again brings one of its own.
    if (IsState() && Find() != this) {
        GetNode().Destroy();
        return;
    }

    SingletonObject::OnCreate();
    GetNode().SetPersistent();
    vantelLogin = std::make_unique<QXVantelLogin>();

    vantel::RequestHandler::OnExceedQueueLimit().Subscribe(this, &QXVantelManager::OnServerError);
    // The uploads of the save are not told here: the save scheduler tries them again.
    vantel::Req::OnServerError().Subscribe(this, &QXVantelManager::OnServerError);
    vantel::SaveRequests::OnConflict().Subscribe(this, &QXVantelManager::OnSaveConflict);
    // Play needs these as much as the title does, so they live as long as the session.
    vantel::Req::OnGetServerTime().Subscribe(this, &QXVantelManager::OnServerTime);
    vantel::Req::OnChangeBearerToken().Subscribe(this, &QXVantelManager::OnBearerTokenChanged);
}

void QXVantelManager::OnDestroy() {
    features = {};
    vantelLogin.reset();
    vantelCloud = nullptr;
}

std::string QXVantelManager::MakedUUID() {
    QXVantelManager& session = Instance();
    return Format("{0}00{1}00{2}", session.characterServer, session.UserId(), session.characterId);
}

std::string QXVantelManager::MakedUUIDbyOption() {
    return ToString(Instance().characterId);
}

vantel::VantelCloud& QXVantelManager::TakeCloud(int forCharacterId) {
    vantelCloud = &vantel::VantelCloud::Get(accessToken.value_or(""), serverKey, forCharacterId);
    return *vantelCloud;
}

vantel::VantelStaticData& QXVantelManager::Static() const {
    return vantel::VantelStaticData::Get();
}

QXVantelLogin& QXVantelManager::Login() {
    if (!vantelLogin) {
        vantelLogin = std::make_unique<QXVantelLogin>();
    }
    return *vantelLogin;
}

void QXVantelManager::ClearLoginData() {
    vantelLogin.reset();
}

int64_t QXVantelManager::UserId() {
    return Login().UserId();
}

bool QXVantelManager::HasPurchaseBefore() {
    return Preferences::GetInt(Format(PURCHASED_BEFORE_KEY, UserId())) == 1;
}

void QXVantelManager::SetHasPurchaseBefore(bool hasPurchased) {
    // The purchase that sets it flushes the store right after.
    Preferences::SetInt(Format(PURCHASED_BEFORE_KEY, UserId()), hasPurchased ? 1 : 0);
}

bool QXVantelManager::IsBanned() {
    return Login().IsBanned();
}

bool QXVantelManager::IsUninvited() {
    return Login().IsUninvited();
}

void QXVantelManager::SetAccessToken(std::optional<std::string> token) {
    // The client would go on with its first token, which may be another account's.
    if (vantelCloud && token && token != accessToken) {
        vantel::VantelCloud::Set(*token, serverKey, characterId);
    }
    accessToken = std::move(token);
}

void QXVantelManager::SetProviderKey(vantel::LoginProviderKey key) {
    loginProviderKey = key;
    Login().SetProviderKey(key);
}

void QXVantelManager::Lock() {
    isLoaded = false;
    staticLoad = false;
    StopSignIn();
}

void QXVantelManager::OnServerError() {
    if (isLoaded) {
        Lock();
        SaveAndLeave();
    }
}

void QXVantelManager::OnServerTime(const std::string& utcText) {
    // An answer without a date leaves the clock as it was.
    if (!utcText.empty()) {
        TimeManager::SetServerTickByDateTime(utcText);
    }
}

void QXVantelManager::OnBearerTokenChanged() {
    InvokeLastUserLoginEvent();
}

void QXVantelManager::OnSaveConflict() {
    if (!isLoaded) {
        return;
    }

    // Another device has saved since, so nothing of this one may be stored any more.
    TakeCloud().Save().StopUploads();
    Lock();
    MoveToRestartGameScene(SAVED_ELSEWHERE_TEXT);
}

Task<> QXVantelManager::SaveAndLeave() {
    const InputLock lock(true);
    // The local backend keeps its records on the game's disk: a last save that the disk refused says why
    // the calls failed.
    const StorageFaultWatch storageFaults;
    try {
        co_await WithTimeout(lastSave(), LAST_SAVE_SECONDS);
    } catch (const std::exception& error) {
        DebugWrapper::LogErrorFormat("[QXVANTEL] The last save failed - {0}", error.what());
    }

    const std::optional<StorageFault> fault = storageFaults.Last();
    const TextId lost = Device::Current().IsNetworkReachable() ? CONNECTION_LOST_TEXT : NO_NETWORK_TEXT;
    co_await Of<StatusCalls>().LeavePlay(fault ? StorageFaultText(*fault) : lost);
}

}  // namespace ember
