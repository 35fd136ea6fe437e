#pragma once

#include <functional>

#include "engine/widgets/PointerEvent.h"
#include "screens/skill_bar/BattleSkillSlotView.h"

namespace ember {

/// A slot of the game panel's skill list. A tap uses its skill; dragging it down switches automatic use on
/// and up switches it off; a sideways drag goes to the owner, which scrolls the list.
class UIBattleSkillSlot : public BattleSkillSlotView, public DragHandler {
public:
    using SlotHandler = std::function<void(UIBattleSkillSlot&)>;
    using DragEventHandler = std::function<void(const PointerEvent&)>;

    void SetUI(int index, int64_t skillId, SlotHandler onSlotClick, DragEventHandler onBeginDrag,
               DragEventHandler onEndDrag, DragEventHandler onDrag);
    void SetSelectUI(bool isSelected);
    void SetCloseObj(bool isShown);
    /// In pixels: the slot's height at a 3840-pixel-tall screen.
    float GetDragLength();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnSlotClick();

    void Bind(Bindings& b) override;

private:
    void Update() override;

    Ref<Node> SelectImage;
    Ref<Node> CloseObj;
    SlotHandler onSlotClick;
    DragEventHandler onBeginDrag;
    DragEventHandler onEndDrag;
    DragEventHandler onDrag;
    bool isDraggingVertical = false;
    bool isDraggingHorizontal = false;
    Vector2 startPos;
};

class UIBattleSkillSlotDraggable;
using BattleSkillSlotDraggableAction = std::function<void(UIBattleSkillSlotDraggable&, const PointerEvent&)>;

/// A large slot of the skill bar under the fight. Its owner lets the player drag a skill onto another slot
/// and opens the skill's information on a long press. Without handlers it is a still display, as in the
/// presets.
class UIBattleSkillSlotDraggable : public BattleSkillSlotView, public DragHandler, public DropHandler {
public:
    using SlotHandler = std::function<void(UIBattleSkillSlotDraggable&)>;

    void SetUI(int index, int64_t skillId, SlotHandler onSlotClick, SlotHandler onSlotHolding,
               BattleSkillSlotDraggableAction onBeginDrag, BattleSkillSlotDraggableAction onEndDrag,
               BattleSkillSlotDraggableAction onDrag, BattleSkillSlotDraggableAction onDrop);
    /// A still display: no timers and no press; the handlers stay as they were.
    void SetUI(int index, int64_t skillId);

    /// A still display takes no drag, which goes on to what holds it, as a list that scrolls.
    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDrop(const PointerEvent& event) override;
    void OnSlotClick();
    void OnSlotHolding();

    RectTransform& Rt() const { return *rt; }
    /// The button whose hold opens the information; a drag stops it.
    Node* HoldButton() const { return SlotButton; }

    void Bind(Bindings& b) override;

private:
    void OnCreate() override;
    void Update() override;
    void SetPressable(bool pressable);

    Ref<Node> SlotButton;
    Ref<RectTransform> rt;
    SlotHandler onSlotClick;
    SlotHandler onSlotHolding;
    BattleSkillSlotDraggableAction onBeginDrag;
    BattleSkillSlotDraggableAction onEndDrag;
    BattleSkillSlotDraggableAction onDrag;
    BattleSkillSlotDraggableAction onDrop;
    bool _isUpdateCoolTime = false;
    bool isPressable = true;
};

}  // namespace ember
