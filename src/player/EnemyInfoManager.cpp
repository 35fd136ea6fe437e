#include "player/EnemyInfoManager.h"

#include "player/services/GameServices.h"

namespace ember {

EnemyInfoManager::EnemyInfoManager() : PlayerState(GameServices::ForSnapshot()) {}

}  // namespace ember
