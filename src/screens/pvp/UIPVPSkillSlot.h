#pragma once

#include <cstdint>

#include "screens/skill_bar/BattleSkillSlotView.h"

namespace ember {

/// A skill of one fighter in a fight between players, with its cooldown, as the fighter's snapshot counts it.
class UIPVPSkillSlot : public BattleSkillSlotView {
public:
    void SetUI(int index, int64_t skillId, bool isEnemy);
    void SetSelectUI(bool active);

    void Bind(Bindings& b) override;

private:
    PlayerState& SkillOwner() const override;
    bool IsSlotLocked(int) const override { return false; }
    void Update() override;

    Ref<Node> SelectImage;
    bool _isEnemy = false;
};

}  // namespace ember
