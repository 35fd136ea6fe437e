/*
 * Passes the quest row's texts, gauge, reward and button states on to the bound widgets. The
 * caller works out whether a quest is locked, cleared or claimable and sets each part itself, as
 * no setter adjusts another. Rows may be rebound to other quests, so a caller has to set every
 * part that can differ, or the previous quest's value stays in view.
 */
#include "screens/new_user_guide/ViewNewUserGuideEventQuestSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemSlot.h"
#include "ui/controls/UIButton.h"

namespace ember {

REGISTER_COMPONENT(ViewNewUserGuideEventQuestSlot);

// The setters dereference these references without a check, so binding has to come before the
// first of them.
void ViewNewUserGuideEventQuestSlot::Bind(Bindings& b) {
    b("itemSlot", itemSlot);
    b("clearText", clearText);
    b("lockObj", lockObj);
    b("gaugeText", gaugeText);
    b("gaugeBar", gaugeBar);
    b("questTitle", questTitle);
    b("rewardBtn", rewardBtn);
    b("_movedBtn", _movedBtn);
}

ViewNewUserGuideEventQuestSlot& ViewNewUserGuideEventQuestSlot::SetItemSlot(int64_t itemId, Decimal count,
                                                                            MailType mailType,
                                                                            std::function<void()> onTap) {
    // The item slot hands itself to its callback, which the wrapper drops. onTap has to hold a
    // callable, because it is called without a test for empty.
    itemSlot->SetUI(itemId, count, [onTap = std::move(onTap)](UIItemSlot&) { onTap(); }, mailType);
    return *this;
}

ViewNewUserGuideEventQuestSlot& ViewNewUserGuideEventQuestSlot::SetQuestTitleText(const std::string& text) {
    questTitle->SetText(text);
    return *this;
}

ViewNewUserGuideEventQuestSlot& ViewNewUserGuideEventQuestSlot::SetGaugeText(const std::string& text) {
    gaugeText->SetText(text);
    return *this;
}

ViewNewUserGuideEventQuestSlot& ViewNewUserGuideEventQuestSlot::SetGaugeBar(float fraction) {
    // Passed on as given: turning progress into a fraction, and handling a goal of zero, is up to
    // the caller.
    gaugeBar->SetFillAmount(fraction);
    return *this;
}

ViewNewUserGuideEventQuestSlot& ViewNewUserGuideEventQuestSlot::SetActiveClearText(bool active) {
    clearText->SetActive(active);
    return *this;
}

ViewNewUserGuideEventQuestSlot& ViewNewUserGuideEventQuestSlot::SetActiveLockObj(bool active) {
    lockObj->SetActive(active);
    return *this;
}

ViewNewUserGuideEventQuestSlot& ViewNewUserGuideEventQuestSlot::SetActiveRewardBtn(bool active) {
    // Shows or hides the whole button, while SetDoClickRewardBtn leaves its visibility alone.
    rewardBtn->GetNode().SetActive(active);
    return *this;
}

ViewNewUserGuideEventQuestSlot& ViewNewUserGuideEventQuestSlot::SetActiveMoveBtn(bool active) {
    _movedBtn->GetNode().SetActive(active);
    return *this;
}

ViewNewUserGuideEventQuestSlot& ViewNewUserGuideEventQuestSlot::SetDoClickRewardBtn(bool on) {
    rewardBtn->DoClick(on);
    return *this;
}

ViewNewUserGuideEventQuestSlot& ViewNewUserGuideEventQuestSlot::SetDoClickMoveBtn(bool on) {
    _movedBtn->DoClick(on);
    return *this;
}

ViewNewUserGuideEventQuestSlot& ViewNewUserGuideEventQuestSlot::SetRewardBtnEvent(
    std::function<void()> action) {
    // The handler sits on the inner button of the UIButton and replaces the earlier one, so a
    // rebound row does not also claim for its former quest.
    rewardBtn->TargetButton()->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewNewUserGuideEventQuestSlot& ViewNewUserGuideEventQuestSlot::SetMoveBtnEvent(
    std::function<void()> action) {
    _movedBtn->TargetButton()->ReplaceOnClick(this, std::move(action));
    return *this;
}

}  // namespace ember
