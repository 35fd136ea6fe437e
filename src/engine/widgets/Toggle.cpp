/*
 * Flips a toggle on a click and keeps its marks in step with its value. Clicks and both public
 * setters pass through Set, which also turns off the other toggles of the group. The group keeps
 * no list: it searches the nodes below it on each call.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scene/Bindings.h"

namespace ember {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles = GetNode().GetComponentsInChildren<Toggle>(Inactive::INCLUDE);
    // Toggles below a nested group answer to that nearer one, so they are dropped here.
    std::erase_if(toggles, [this](const Toggle* toggle) { return toggle->Group() != this; });
    return toggles;
}

Toggle* ToggleGroup::ActiveToggle() const {
    const std::vector<Toggle*> toggles = Toggles();
    const auto found = std::ranges::find_if(toggles, &Toggle::IsOn);
    return found != toggles.end() ? *found : nullptr;
}

void ToggleGroup::Bind(Bindings& b) {
    b("allowSwitchOff", allowSwitchOff);
}

ToggleGroup* Toggle::Group() const {
    return GetNode().GetComponentInParent<ToggleGroup>();
}

void Toggle::Bind(Bindings& b) {
    Control::Bind(b);
    b("isOn", isOn);
    b.Optional("onMark", onMark);
    b.Optional("offMark", offMark);
    b("change", changed);
}

void Toggle::OnBound() {
    Control::OnBound();
    ShowValue();
}

void Toggle::OnClick(const PointerEvent&) {
    const ToggleGroup* group = Group();
    if (!isOn || !group || group->AllowsSwitchOff()) {
        SetIsOn(!isOn);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn) {
        return;
    }
    isOn = value;
    ShowValue();

    // Only turning on reaches the others. They are set to false, which skips this block, so the
    // recursion stops there. Their events come before this toggle's own.
    if (const ToggleGroup* group = Group(); group && value) {
        for (Toggle* other : group->Toggles()) {
            if (other != this) {
                other->Set(false, notify);
            }
        }
    }
    if (notify) {
        changed.Emit(value);
    }
}

void Toggle::ShowValue() {
    if (onMark) {
        onMark->SetActive(isOn);
    }
    if (offMark) {
        offMark->SetActive(!isOn);
    }
}

}  // namespace ember
