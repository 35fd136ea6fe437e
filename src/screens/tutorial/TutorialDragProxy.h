#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/widgets/PointerEvent.h"

namespace ember {

class ScrollView;

/// The tutorial's invisible catcher laid over the game panel's skill list: the player's drag on it goes on
/// to the real list, and letting go turns the tutorial's page.
class TutorialDragProxy : public Component, public DragHandler {
public:
    void SetUI(ScrollView& target, std::function<void()> onDragEnd);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    Ref<ScrollView> target;
    std::function<void()> onDragEnd;
};

}  // namespace ember
