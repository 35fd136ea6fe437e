#include "battle/flow/HitQueue.h"
#include "tables/GameVariables.h"

namespace ember {

std::vector<GameMonster*> HitQueue::AttackMonster(int64_t, double, double, int, float, double, double, bool,
                                                  const std::vector<GameMonster*>*) {
    return {};
}

void HitQueue::AttackPlayer(GameMonster&, int64_t, float) {}

bool HitQueue::IsInAttackRange(float x1, float x2, float width1, float width2, int range) {
    const float reach = GameVariables::StageMonsterInterval * static_cast<float>(range - 1) +
                        (width1 + width2) * 0.5f + 0.01f;
    return std::abs(x1 - x2) <= reach;
}

void HitQueue::ShowBuffIcon(int, const std::string&, Vector3) {}

}  // namespace ember
