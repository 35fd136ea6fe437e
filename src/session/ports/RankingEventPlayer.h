#pragma once

#include "engine/async/Ref.h"
#include "tables/shared/RankingEventMissionType.h"

// What the ranking events' calls ask of the user state and the game panel.

namespace ember {
class UIGamePanel;
}

namespace ember::RankingEventPlayer {

/// The user state's `CheckRankingEventLog`: the total to report for the run of that kind.
int CheckRankingEventLog(vantel::RankingEventMissionType missionType, int processAmount, int currencyKey,
                         int currencyAmount, int totalProcessAmount);

/// The game panel among the live objects of the open scene, or nothing.
Ref<UIGamePanel> FindGamePanel();

/// The panel's ranking event icon in its active or its inactive form.
void UpdateRankingEventIcon(UIGamePanel& panel, bool active);

}  // namespace ember::RankingEventPlayer
