#pragma once

#include "screens/ranking_events/TowerRankingListPopup.h"

namespace ember {

/// The ego dungeon's ranking by the highest level cleared.
class UIEgoDungeonRankingListPopup : public TowerRankingListPopup {
protected:
    Task<std::optional<TowerRanking>> LoadRanking() override;
    std::string OwnName() const override;
};

}  // namespace ember
