/*
 * Shows one skill of either fighter in a player fight; a side flag stored on setup decides whether
 * the user's or the enemy's snapshot is read.
 */
#include "screens/pvp/UIPVPSkillSlot.h"

#include "battle/GameManager.h"
#include "engine/scene/Bindings.h"
#include "player/EnemyInfoManager.h"

namespace ember {

REGISTER_COMPONENT(UIPVPSkillSlot);

void UIPVPSkillSlot::Bind(Bindings& b) {
    BattleSkillSlotView::Bind(b);
    b("SelectImage", SelectImage);
}

PlayerState& UIPVPSkillSlot::SkillOwner() const {
    GameManager& game = GameManager::Instance();
    return _isEnemy ? game.EnemyData() : game.UserData();
}

void UIPVPSkillSlot::SetUI(int index, int64_t skillId, bool isEnemy) {
    // Stored before ShowSkill, so a SkillOwner call from there on already answers for the right
    // fighter.
    _isEnemy = isEnemy;
    if (!ShowSkill(index, skillId)) {
        return;
    }
    SetSelectUI(false);
    UpdateTime();
}

void UIPVPSkillSlot::SetSelectUI(bool active) {
    SelectImage->SetActive(active);
}

void UIPVPSkillSlot::Update() {
    UpdateTime();
}

}  // namespace ember
