#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/widgets/PointerEvent.h"

namespace ember {

class ScrollView;

/// The tutorial's invisible catcher laid over the game panel's skill list: the player's drag on it goes on
/// to the real list, and letting go turns the tutorial's page. A tap goes to whoever set it up, with the
/// place tapped, so that the slot below still takes it.
class TutorialDragProxy : public Component, public DragHandler, public PressHandler {
public:
    void SetUI(ScrollView& target, std::function<void()> onDragEnd, std::function<void(Vector2)> onTap);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    Ref<ScrollView> target;
    std::function<void()> onDragEnd;
    std::function<void(Vector2)> onTap;
};

}  // namespace ember
