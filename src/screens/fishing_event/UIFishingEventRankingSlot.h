#pragma once

#include "screens/ranking_events/UIRankingEventSlots.h"

namespace ember {

/// A row of the fishing event's rankings: the ranking events' row, with the fish-point mark beside a score.
class UIFishingEventRankingSlot : public UIRankingEventRankingSlot {
public:
    void SetUI(int rank, const UserRaidRankingData& data) override;
    void SetEmpty(TextId emptyText) override;

    void Bind(Bindings& b) override;

private:
    Ref<Node> fishPointIcon;
};

}  // namespace ember
