/*
 * Adapts the ranking events' mission row to a fishing quest: the setters pass their values to the
 * inherited ones and return the row, so calls can be chained. What it adds is the lock object,
 * bound next to the parent's own fields, and a reward setter that uses just the first item slot.
 */
#include "screens/fishing_event/ViewFishingEventMissonSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "screens/items/UIItemSlot.h"
#include "ui/controls/UIButton.h"

namespace ember {

REGISTER_COMPONENT(ViewFishingEventMissonSlot);

void ViewFishingEventMissonSlot::Bind(Bindings& b) {
    UIRankingEventMissionSlot::Bind(b);
    b("lockObj", lockObj);
}

ViewFishingEventMissonSlot& ViewFishingEventMissonSlot::SetQuestTitleText(const std::string& text) {
    SetTextTitle(text);
    return *this;
}

ViewFishingEventMissonSlot& ViewFishingEventMissonSlot::SetItemSlot(int id, int64_t count, MailType mailType,
                                                                    std::function<void()> onSlotClick) {
    // The row must have at least one item slot, as front() on an empty list is undefined.
    UIItemSlot& slot = *ItemSlots().front();
    slot.GetNode().SetActive(true);
    slot.SetUI(
        id, Decimal(count),
        [onSlotClick = std::move(onSlotClick)](UIItemSlot&) {
            // Calling an empty std::function throws, so a reward without a click action is let
            // through quietly.
            if (onSlotClick) {
                onSlotClick();
            }
        },
        mailType);
    return *this;
}

ViewFishingEventMissonSlot& ViewFishingEventMissonSlot::SetRewardBtnEvent(std::function<void()> callback) {
    SetOnClick(std::move(callback));
    return *this;
}

ViewFishingEventMissonSlot& ViewFishingEventMissonSlot::SetGaugeBar(float fill) {
    SetImageFillAmount(fill);
    return *this;
}

ViewFishingEventMissonSlot& ViewFishingEventMissonSlot::SetGaugeText(const std::string& text) {
    SetTextGage(text);
    return *this;
}

ViewFishingEventMissonSlot& ViewFishingEventMissonSlot::SetActiveLockObj(bool active) {
    // Shown and hidden apart from the receive button and the done mark, so the caller has to keep
    // the three in step.
    lockObj->SetActive(active);
    return *this;
}

ViewFishingEventMissonSlot& ViewFishingEventMissonSlot::SetActiveClearText(bool active) {
    SetActiveReceiveDone(active);
    return *this;
}

ViewFishingEventMissonSlot& ViewFishingEventMissonSlot::SetActiveRewardBtn(bool active) {
    SetActiveReceiveButton(active);
    return *this;
}

ViewFishingEventMissonSlot& ViewFishingEventMissonSlot::SetDoClickRewardBtn(bool on) {
    ButtonReceive().DoClick(on);
    return *this;
}

}  // namespace ember
