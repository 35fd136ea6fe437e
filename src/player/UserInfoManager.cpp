#include "player/UserInfoManager.h"

#include "engine/scene/Bindings.h"
#include "player/services/GameServices.h"
#include "session/save/SaveNames.h"

namespace ember {
namespace {

using enum LocalSaveDataType;

constexpr LocalSaveDataType AUDITED_TYPES[] = {
    STAT,        SUB_DATA,     ITEM,         DOLL,        BOSS_DOLL,         SKILL,
    ACHIEVEMENT, PURCHASE_LOG, ACTIVITY_LOG, UPLOAD_TIME, SPECIAL_EQUIPMENT, MONSTER_RELATIONSHIP,
    ETC};

}  // namespace

REGISTER_COMPONENT(UserInfoManager);

UserInfoManager::UserInfoManager() : PlayerState(GameServices::ForUser(*this)) {}

bool UserInfoManager::DatabaseTool_LoadUserDataFromJson(std::string_view cloudPath, std::string_view json) {
    const LocalSaveDataType type = SaveNames::TypeOfDatabaseDataPath(cloudPath);
    const bool isAudited = std::ranges::count(AUDITED_TYPES, type) > 0;
    return !isAudited || LoadDataFromJson(type, json);
}

bool UserInfoManager::DatabaseTool_LoadUserDataAllFromJson(std::string_view cloudPath,
                                                           std::string_view json) {
    return LoadDataFromJson(SaveNames::TypeOfDatabaseDataPath(cloudPath), json);
}

}  // namespace ember
