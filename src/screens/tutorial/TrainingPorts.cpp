#include "player/UserInfoManager.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "ui/ports/BackKey.h"

namespace ember {

bool IsTrainingRunning() {
    UserInfoManager* user = UserInfoManager::Find();
    return user && user->TrainingMissions().GetRunTrainingState();
}

}  // namespace ember
