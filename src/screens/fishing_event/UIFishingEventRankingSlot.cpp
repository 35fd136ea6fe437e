/*
 * Adds a fish-point icon to the ranking events' row, shown for a filled row and hidden for an
 * empty one. Both calls set it, so a row used again never keeps its former state.
 */
#include "screens/fishing_event/UIFishingEventRankingSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"

namespace ember {

REGISTER_COMPONENT(UIFishingEventRankingSlot);

void UIFishingEventRankingSlot::Bind(Bindings& b) {
    UIRankingEventRankingSlot::Bind(b);
    b("fishPointIcon", fishPointIcon);
}

void UIFishingEventRankingSlot::SetUI(int rank, const UserRaidRankingData& data) {
    fishPointIcon->SetActive(true);
    UIRankingEventRankingSlot::SetUI(rank, data);
}

void UIFishingEventRankingSlot::SetEmpty(TextId emptyText) {
    fishPointIcon->SetActive(false);
    UIRankingEventRankingSlot::SetEmpty(emptyText);
}

}  // namespace ember
