/*
 * Pushes the tracking question and hands the player's choice to whoever asked. The buttons only
 * record the choice and pop the panel; the callback runs from the close or destroy hook, so a
 * popup torn down without a tap reports a refusal.
 */
#include "screens/spirit_blessing/UITrackingPromptPopup.h"

#include "engine/scene/Bindings.h"
#include "services/ports/TrackingPrompt.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

REGISTER_COMPONENT(UITrackingPromptPopup);

void OpenTrackingPrompt(std::function<void(bool allowed)> onAnswer) {
    if (Ref<UITrackingPromptPopup> prompt = PushPanel<UITrackingPromptPopup>()) {
        prompt->SetUI(std::move(onAnswer));
    } else if (onAnswer) {
        // With no panel to show, the asker still hears a refusal and is not left waiting.
        onAnswer(false);
    }
}

void UITrackingPromptPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b.Handler("OnAllowBtnClick", &UITrackingPromptPopup::OnAllowBtnClick);
    b.Handler("OnDenyBtnClick", &UITrackingPromptPopup::OnDenyBtnClick);
}

void UITrackingPromptPopup::SetUI(std::function<void(bool allowed)> newOnAnswer) {
    onAnswer = std::move(newOnAnswer);
    isAllowed = false;
}

void UITrackingPromptPopup::OnClose() {
    Answer();
}

void UITrackingPromptPopup::OnDestroy() {
    Answer();
}

void UITrackingPromptPopup::Answer() {
    // The member is emptied before the call, so a second hook finds nothing to run.
    std::function<void(bool)> callback = std::move(onAnswer);
    onAnswer = nullptr;
    if (callback) {
        callback(isAllowed);
    }
}

void UITrackingPromptPopup::OnAllowBtnClick() {
    isAllowed = true;
    PopPanel();
}

void UITrackingPromptPopup::OnDenyBtnClick() {
    isAllowed = false;
    PopPanel();
}

}  // namespace ember
