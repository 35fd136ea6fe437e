#include "battle/actors/GamePlayerUser.h"

#include "battle/GameManager.h"
#include "player/EnemyInfoManager.h"

namespace ember {

EnemyInfoManager& GamePlayerUser::Snapshot() const {
    GameManager& flow = GameManager::Instance();
    return isEnemy ? flow.EnemyData() : flow.UserData();
}

}  // namespace ember
