/*
 * Switches a dot between its two looks and reports its index to a stored callback. A click, once
 * wired by `SetOnClickToggle`, goes through `Change`, which redraws before it notifies.
 */
#include "ui/controls/UISliderToggle.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "ui/controls/OnOffLook.h"

namespace ember {

REGISTER_COMPONENT(UISliderToggle);

UISliderToggle& UISliderToggle::SetIndex(int index) {
    SliderIndex = index;
    return *this;
}

UISliderToggle& UISliderToggle::SetOnChange(std::function<void(int)> callback) {
    onActive = std::move(callback);
    return *this;
}

UISliderToggle& UISliderToggle::SetOnClickToggle(const std::function<void()>&) {
    // The callback is read at click time, so `SetOnChange` may come later.
    buttonToggle->SetOnClick(this, [this] { Change(true); });
    return *this;
}

UISliderToggle& UISliderToggle::Change(bool active) {
    OnChange(active);
    // A copy, so a callback that calls `SetOnChange` does not destroy itself while running.
    if (const auto callback = onActive) {
        callback(SliderIndex);
    }
    return *this;
}

UISliderToggle& UISliderToggle::ChangeWithoutNotify(bool active) {
    OnChange(active);
    return *this;
}

void UISliderToggle::OnChange(bool active) const {
    ShowOnOrOff(active, goEnabled, goDisabled);
}

void UISliderToggle::Bind(Bindings& b) {
    b("goEnabled", goEnabled);
    b("goDisabled", goDisabled);
    b("buttonToggle", buttonToggle);
}

}  // namespace ember
