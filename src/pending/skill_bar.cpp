/*
 * Leaves the skill bar alone; AutoEquipSkill returns false to show that no skill was placed.
 */
#include "screens/skills/SkillBar.h"

namespace ember::SkillBar {

void SetEquipSkillMode(int64_t, bool) {}

bool AutoEquipSkill(int64_t) {
    return false;
}

void RefreshUI(bool) {}

}  // namespace ember::SkillBar
