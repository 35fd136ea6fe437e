#pragma once

#include <cstdint>
#include <functional>

namespace ember::CommonGame {

/// A tap on a slot of a skill bar uses its skill. On a locked slot, it offers to open the next one for gems.
void ClickBattleSkillSlot(int64_t skillId, bool isSlotLocked,
                          std::function<void()> onAfterOpenSkillSlot = {});

}  // namespace ember::CommonGame
