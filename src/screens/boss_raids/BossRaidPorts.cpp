/*
 * Shows the boss raid result for the battle HUD, activating the popup before filling it with stage
 * and score.
 */
#include "battle/ports/BattleHud.h"
#include "screens/boss_raids/UIBossRaidResultPopup.h"

namespace ember {

void BattleHud::ShowBossRaidResultPopup(int64_t stageId, double score) {
    if (Ref<UIBossRaidResultPopup> popup = UIManagedPanel::Get<UIBossRaidResultPopup>()) {
        popup->GetNode().SetActive(true);
        popup->SetUI(stageId, score);
    }
}

}  // namespace ember
