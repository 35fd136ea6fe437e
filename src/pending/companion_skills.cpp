#include "battle/actors/GameEgoSkill.h"
#include "battle/actors/GameWingSkill.h"

namespace ember {

void GameWingSkill::TriggerWingSkill() {}

void GameWingSkill::Hide() {}

bool GameWingSkill::HasEquipped() const {
    return false;
}

void GameWingSkill::Show(GamePlayer&) {}

void GameWingSkill::SetLook(GamePlayer&) {}

void GameWingSkill::UseWingSkill(GamePlayer&, bool) {}

void GameWingSkill::BloodTime(GamePlayer&) {}

void GameWingSkill::RealEncroachingAbyss(GamePlayer&) {}

void GameWingSkill::BrilliantDarkness(GamePlayer&) {}

bool GameWingSkill::UseHitCountSkill(int) {
    return false;
}

double GameWingSkill::SkillParam(size_t) const {
    return 0;
}

void GameEgoSkill::TriggerEgoSkill(vantel::SoulSkillType, bool, const std::vector<GameMonster*>&) {}

bool GameEgoSkill::HasEquipped() const {
    return false;
}

void GameEgoSkill::Show(GamePlayer&) {}

void GameEgoSkill::Hide() {}

void GameEgoSkill::SetLook(GamePlayer&) {}

void GameEgoSkill::UseEgoSkill(GamePlayer&, bool) {}

}  // namespace ember
