#include "screens/skills/SkillBar.h"

#include "screens/hud/UIGamePanel.h"
#include "screens/skill_bar/UIGamePanelSkillListView.h"

namespace ember::SkillBar {

namespace {

/// Absent outside the main scene, where there is no bar to tell.
UIGamePanelSkillListView* Bar() {
    UIGamePanel* panel = UIGamePanel::Find();
    return panel ? &panel->GetSkillView() : nullptr;
}

}  // namespace

void SetEquipSkillMode(int64_t skillId, bool on) {
    if (UIGamePanelSkillListView* bar = Bar()) {
        bar->SetEquipSkillMode(skillId, on);
    }
}

bool AutoEquipSkill(int64_t skillId) {
    UIGamePanelSkillListView* bar = Bar();
    return bar && bar->AutoEquipSkill(skillId);
}

void RefreshUI(bool reload) {
    if (UIGamePanelSkillListView* bar = Bar()) {
        bar->RefreshUI(reload, /*resetPosition=*/false);
    }
}

}  // namespace ember::SkillBar
