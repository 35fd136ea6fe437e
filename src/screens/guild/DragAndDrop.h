#pragma once

#include "engine/async/Ref.h"
#include "engine/scene/Component.h"
#include "engine/widgets/PointerEvent.h"

namespace ember {

namespace vantel {
struct ShockTroopMemberUnitDto;
}  // namespace vantel

class CanvasGroup;
class Node;
class RectTransform;
class ViewGuildMemberSlot;

/// Lets the player drag a shock troop member row onto another to swap the two members, which is how the
/// defence order is changed: the order is read back from the rows.
class DragAndDrop : public Component, public DragHandler {
public:
    void Bind(Bindings& b) override;
    void OnCreate() override;

    /// In a list longer than its frame a drag that sets off up or down scrolls the list, and one that sets
    /// off sideways lifts the row; in a shorter list every drag lifts it.
    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void SwapItems(DragAndDrop& targetSlot);
    void UpdateSlotUI();

private:
    ViewGuildMemberSlot& Item();
    void HoldPlace();
    void ReleasePlace();

    Ref<ViewGuildMemberSlot> item;
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> rectTransform;
    Ref<Node> originalParent;
    Ref<Node> heldPlace;
    int originalSiblingIndex = 0;
};

/// Draws a row of the shock troop's defence order from its member record.
void DrawShockTroopMember(ViewGuildMemberSlot& row, const vantel::ShockTroopMemberUnitDto& member);

}  // namespace ember
