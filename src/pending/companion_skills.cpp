/*
 * Reports no ego skill as equipped for any player. Triggering, showing, hiding or using one leaves
 * players and monsters untouched.
 */
#include "battle/actors/GameEgoSkill.h"

namespace ember {

void GameEgoSkill::TriggerEgoSkill(vantel::SoulSkillType, bool, const std::vector<GameMonster*>&) {}

bool GameEgoSkill::HasEquipped(const GamePlayer&) const {
    return false;
}

void GameEgoSkill::Show(GamePlayer&) {}

void GameEgoSkill::Hide() {}

void GameEgoSkill::SetLook(GamePlayer&) {}

void GameEgoSkill::UseEgoSkill(GamePlayer&, bool) {}

}  // namespace ember
