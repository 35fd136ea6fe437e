#include "screens/hud/UIGamePanel.h"
#include "session/ports/RankingEventPlayer.h"

// The ranking events' calls keep the game panel's icon in step with their list.

namespace ember::RankingEventPlayer {

Ref<UIGamePanel> FindGamePanel() {
    return UIGamePanel::Find();
}

void UpdateRankingEventIcon(UIGamePanel& panel, bool active) {
    panel.UpdateRankingEventIcon(active);
}

}  // namespace ember::RankingEventPlayer
