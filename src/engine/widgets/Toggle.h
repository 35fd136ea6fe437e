#pragma once

#include "engine/scene/ControlEvent.h"
#include "engine/widgets/Control.h"

namespace ember {

class Toggle;

/// Keeps one of the toggles below its node on at a time.
class ToggleGroup : public Component {
public:
    /// Whether a click may turn off the one that is on.
    bool AllowsSwitchOff() const { return allowSwitchOff; }
    std::vector<Toggle*> Toggles() const;
    /// Null when none is on.
    Toggle* ActiveToggle() const;

    void Bind(Bindings& b) override;

private:
    bool allowSwitchOff = false;
};

/// A switch that a click flips. It shows its `onMark` node while on and its `offMark` node while off.
class Toggle : public Control {
public:
    ControlEvent<bool> changed;

    bool IsOn() const { return isOn; }
    /// Emits `changed` when the value is new.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    /// The nearest one above it, or null.
    ToggleGroup* Group() const;

    void Bind(Bindings& b) override;

protected:
    void OnBound() override;
    void OnClick(const PointerEvent& event) override;

private:
    void Set(bool value, bool notify);
    void ShowValue();

    bool isOn = false;
    Ref<Node> onMark;
    Ref<Node> offMark;
};

}  // namespace ember
