#include "player/models/world_battle_field/WorldBattleField.h"

namespace ember::Player {

bool WorldBattleField::IsWorldBattleField() {
    return false;
}

std::shared_ptr<WorldBattleField::WorldBattleFieldMonsterCache> WorldBattleField::CurrentMonsterCache() {
    return nullptr;
}

bool WorldBattleField::WorldBattleFieldMonsterCache::IsBoss() const {
    return false;
}

}  // namespace ember::Player
