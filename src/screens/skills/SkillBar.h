#pragma once

#include <cstdint>

// What the skill screens ask of the battle skill bar of the main screen, `UIGamePanelSkillListView`. Its body
// is beside the bar.
namespace ember::SkillBar {

/// With `on`, the bar waits for the player to pick the slot of this skill; (0, false) ends that.
void SetEquipSkillMode(int64_t skillId, bool on);
/// Puts the skill into a free opened slot when the automatic equip option is on; false when it did not.
bool AutoEquipSkill(int64_t skillId);
/// Draws the bar again; `reload` reads the equipped skills anew, and the scroll position is kept.
void RefreshUI(bool reload);

}  // namespace ember::SkillBar
