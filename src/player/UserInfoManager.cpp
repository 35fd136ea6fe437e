/*
 * Ties the playing player's state to the engine's life cycle and to the local and cloud copies.
 * Starting registers every record type for saving, each frame advances the timed effects, and
 * pausing or quitting uploads the state. Local loads and the audit tool's loads both end in
 * LoadDataFromJson, so a damaged record is barred from saving either way.
 */
#include "player/UserInfoManager.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "player/rules/cloud_save/CloudSaveRules.h"
#include "player/rules/effects/PlayerEffectRules.h"
#include "player/rules/offline_rewards/OfflineRewardRules.h"
#include "player/save/SaveLoadManager.h"
#include "player/services/GameServices.h"
#include "session/save/SaveNames.h"

namespace ember {
namespace {

using enum LocalSaveDataType;

constexpr std::string_view MAIN_SCENE = "MainScene";

// The audit reads these records only; DatabaseTool_LoadUserDataFromJson passes over the rest.
constexpr LocalSaveDataType AUDITED_TYPES[] = {
    STAT,        SUB_DATA,     ITEM,         DOLL,        BOSS_DOLL,         SKILL,
    ACHIEVEMENT, PURCHASE_LOG, ACTIVITY_LOG, UPLOAD_TIME, SPECIAL_EQUIPMENT, MONSTER_RELATIONSHIP,
    ETC};

}  // namespace

REGISTER_COMPONENT(UserInfoManager);

// The services are made before the PlayerState base is, so ForUser may keep this reference but
// must not use the state through it yet.
UserInfoManager::UserInfoManager() : PlayerState(GameServices::ForUser(*this)) {}

bool UserInfoManager::IsInMainScene() {
    return Scenes::ActiveName() == MAIN_SCENE;
}

void UserInfoManager::OnCreate() {
    SingletonObject::OnCreate();
    GetNode().SetPersistent();
}

void UserInfoManager::OnStart() {
    RegisterSaveData();
}

void UserInfoManager::Update() {
    Effects().UpdatePlayerEffectTime();
}

void UserInfoManager::RegisterSaveData() {
    for (const LocalSaveDataType type : SaveNames::AllTypes()) {
        SaveLoadManager::Register(type);
    }
}

void UserInfoManager::OnApplicationPause(bool paused) {
    if (!paused) {
        OfflineRewards().ReturnFromBackground();
        return;
    }
    // Leaving is noted before the upload starts, so that the upload can carry it.
    OfflineRewards().LeaveForBackground();
    if (IsInMainScene()) {
        CloudSave().SaveDataAllToServer();
    }
}

void UserInfoManager::OnApplicationQuit() {
    if (IsInMainScene()) {
        // Unlike a pause, a quit has to wait for the upload, or the process could end before it is
        // done.
        Engine::DelayQuitUntil(CloudSave().SaveDataAllToServer());
    }
}

bool UserInfoManager::LoadData() {
    return LoadLocalRecords(SaveNames::AllTypes());
}

bool UserInfoManager::LoadData(LocalSaveDataType type) {
    return LoadLocalRecords({type});
}

bool UserInfoManager::LoadLocalRecords(const std::vector<LocalSaveDataType>& types) {
    // Having no local copy is no damage: the records stay as they are and the load counts as
    // whole.
    if (!SaveLoadManager::HasSaveData()) {
        return true;
    }

    bool isWhole = true;
    for (const LocalSaveDataType type : types) {
        SaveLoadManager::Load(type, [&](LocalSaveDataType, const std::string& json) {
            // The load stands left of the &&, so one damaged record does not keep the later ones
            // from loading. With a damaged first record and a sound second, both are tried and the
            // result is false. Load must call back before it returns, as isWhole is read right
            // after the loop.
            isWhole = LoadDataFromJson(type, json) && isWhole;
        });
    }
    return isWhole;
}

bool UserInfoManager::DatabaseTool_LoadUserDataFromJson(std::string_view cloudPath, std::string_view json) {
    const LocalSaveDataType type = SaveNames::TypeOfDatabaseDataPath(cloudPath);
    const bool isAudited = std::ranges::count(AUDITED_TYPES, type) > 0;
    // A type outside the list gives true without its JSON being read, so true does not prove that
    // a record was loaded.
    return !isAudited || LoadDataFromJson(type, json);
}

bool UserInfoManager::DatabaseTool_LoadUserDataAllFromJson(std::string_view cloudPath,
                                                           std::string_view json) {
    return LoadDataFromJson(SaveNames::TypeOfDatabaseDataPath(cloudPath), json);
}

}  // namespace ember
