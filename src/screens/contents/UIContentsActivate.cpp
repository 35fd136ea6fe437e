/*
 * Asks the content rules whether the content in `Type` is open and turns on exactly one of two
 * nodes by the answer. Enabling registers three event handlers and then refreshes at once, which
 * catches whatever changed while the component was off. The handlers and `Redraw` all end in
 * `RefreshUI`, which keeps no state of its own.
 */
#include "screens/contents/UIContentsActivate.h"

#include "engine/scene/Bindings.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"

namespace ember {

REGISTER_COMPONENT(UIContentsActivate);

void UIContentsActivate::Bind(Bindings& b) {
    UIStateFollower::Bind(b);
    b("Type", Type);
    b("ActivateObj", ActivateObj);
    b("DeactivateObj", DeactivateObj);
}

void UIContentsActivate::OnEnable() {
    UIEventManager::Register(UIEventType::EVENT_STAGE_SELECT, this, &UIContentsActivate::OnSelectStageEvent);
    UIEventManager::Register(UIEventType::EVENT_UPDATE_EXP, this, &UIContentsActivate::OnLevelUpEvent);
    UIEventManager::Register(UIEventType::EVENT_CLEAR_STAGE, this, &UIContentsActivate::OnClearStageEvent);
    RefreshUI();
}

// Mirrors `OnEnable` event by event; a handler added there needs its counterpart here.
void UIContentsActivate::OnDisable() {
    UIEventManager::Unregister(UIEventType::EVENT_STAGE_SELECT, this,
                               &UIContentsActivate::OnSelectStageEvent);
    UIEventManager::Unregister(UIEventType::EVENT_UPDATE_EXP, this, &UIContentsActivate::OnLevelUpEvent);
    UIEventManager::Unregister(UIEventType::EVENT_CLEAR_STAGE, this, &UIContentsActivate::OnClearStageEvent);
}

void UIContentsActivate::Redraw() {
    RefreshUI();
}

void UIContentsActivate::RefreshUI() {
    const bool isOpen =
        UserInfoManager::Instance().Contents().CheckContentsActivate(Type, /*showNotice=*/false);
    ActivateObj->SetActive(isOpen);
    DeactivateObj->SetActive(!isOpen);
}

void UIContentsActivate::OnSelectStageEvent(const StageSelectEventData&) {
    RefreshUI();
}

void UIContentsActivate::OnLevelUpEvent(const UpdateUserExpEventData& data) {
    // Experience gained within the same level cannot change the level, so such an event is passed
    // over.
    if (data.UpdateLevel) {
        RefreshUI();
    }
}

void UIContentsActivate::OnClearStageEvent(const ClearStageEventData& data) {
    // An id of 0 or below names no cleared stage and leaves both nodes as they are.
    if (data.StageId > 0) {
        RefreshUI();
    }
}

}  // namespace ember
