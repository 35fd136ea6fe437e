#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/PointerEvent.h"

namespace ember {

class ScrollView;

/// Scrolls a sideways list back and forth on its own while its content does not fit, and rests while a
/// finger is on it.
class UIAutoScrollView : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    float scrollSpeed = 0.1f;
    bool isScrolling = true;

    void Bind(Bindings& b) override;

private:
    void Update() override;

    Ref<ScrollView> scrollRect;
    bool isTouching = false;
    float scrollDirection = 1;
};

}  // namespace ember
