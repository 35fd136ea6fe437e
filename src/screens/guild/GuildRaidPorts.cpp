/*
 * Fills and shows the guild raid result popup for the battle HUD, and returns false without using
 * the score or rewards when the popup cannot be had.
 */
#include "battle/ports/BattleHud.h"
#include "screens/guild/UIGuildBossRaidResultPopup.h"
#include "sdk/cloud/guild/GuildRaidRecords.h"

namespace ember {

bool BattleHud::ShowGuildBossRaidResultPopup(int64_t stageId, double score,
                                             std::vector<vantel::GuildRaidRewardUnitDto> rewards) {
    const Ref<UIGuildBossRaidResultPopup> popup = UIManagedPanel::Get<UIGuildBossRaidResultPopup>();
    if (!popup) {
        return false;
    }
    popup->GetNode().SetActive(true);
    popup->SetUI(stageId, score, std::move(rewards));
    return true;
}

}  // namespace ember
