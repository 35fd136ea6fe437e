#include "ui/controls/UIToggleBtn.h"

#include "engine/scene/Bindings.h"
#include "ui/controls/OnOffLook.h"

namespace ember {

REGISTER_COMPONENT(UIToggleBtn);

void UIToggleBtn::SetUI(bool toggleOn, std::function<void(bool)> onToggle) {
    isToggleOn = toggleOn;
    onClick = std::move(onToggle);
    ShowOnOrOff(isToggleOn, ToggleOnObj, ToggleOffObj);
}

void UIToggleBtn::OnBtnClick() {
    isToggleOn = !isToggleOn;
    ShowOnOrOff(isToggleOn, ToggleOnObj, ToggleOffObj);

    // A copy, as a screen that redraws itself in the callback hands in another.
    if (const auto callback = onClick) {
        callback(isToggleOn);
    }
}

void UIToggleBtn::Bind(Bindings& b) {
    b("ToggleOnObj", ToggleOnObj);
    b("ToggleOffObj", ToggleOffObj);
    b.State(isToggleOn);
    b.Handler("OnBtnClick", &UIToggleBtn::OnBtnClick);
}

}  // namespace ember
