#pragma once

#include "screens/ranking_events/TowerRankingListPopup.h"

namespace ember {

/// The final tower's global ranking by floor. Each name carries its server.
class UIFinalTowerRankingListPopup : public TowerRankingListPopup {
protected:
    Task<std::optional<TowerRanking>> LoadRanking() override;
    std::string OwnName() const override;
};

}  // namespace ember
