#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Button;

/// One dot of a page indicator.
class UISliderToggle : public Component {
public:
    UISliderToggle& SetIndex(int index);
    UISliderToggle& SetOnChange(std::function<void(int sliderIndex)> callback);
    /// Has a click call `Change(true)`. That tells the callback of `SetOnChange`, and never the one given
    /// here.
    UISliderToggle& SetOnClickToggle(const std::function<void()>& onClickToggle = {});

    /// Tells the callback its index, whichever way it is switched.
    UISliderToggle& Change(bool active);
    UISliderToggle& ChangeWithoutNotify(bool active);
    void OnChange(bool active) const;

    void Bind(Bindings& b) override;

    int SliderIndex = 0;

private:
    Ref<Node> goEnabled;
    Ref<Node> goDisabled;
    Ref<Button> buttonToggle;
    std::function<void(int)> onActive;
};

}  // namespace ember
