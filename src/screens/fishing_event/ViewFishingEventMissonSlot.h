#pragma once

#include <functional>
#include <string>

#include "screens/ranking_events/UIRankingEventSlots.h"
#include "tables/types/MailType.h"

namespace ember {

/// One quest of the fishing event: the ranking events' mission row with one reward, and a cover once the
/// reward is taken. Each setter returns the row.
class ViewFishingEventMissonSlot : public UIRankingEventMissionSlot {
public:
    ViewFishingEventMissonSlot& SetQuestTitleText(const std::string& text);
    ViewFishingEventMissonSlot& SetItemSlot(int id, int64_t count, MailType mailType,
                                            std::function<void()> onSlotClick);
    /// The only action of the reward button; an empty one does nothing.
    ViewFishingEventMissonSlot& SetRewardBtnEvent(std::function<void()> callback);
    ViewFishingEventMissonSlot& SetGaugeBar(float fill);
    ViewFishingEventMissonSlot& SetGaugeText(const std::string& text);
    ViewFishingEventMissonSlot& SetActiveLockObj(bool active);
    ViewFishingEventMissonSlot& SetActiveClearText(bool active);
    ViewFishingEventMissonSlot& SetActiveRewardBtn(bool active);
    /// The on look, or the off look, of the reward button.
    ViewFishingEventMissonSlot& SetDoClickRewardBtn(bool on);

    void Bind(Bindings& b) override;

private:
    Ref<Node> lockObj;
};

}  // namespace ember
