/*
 * Two interactive forms of the skill slot, both built on the drawing and timing of
 * BattleSkillSlotView. The first sorts a drag by its opening direction: sideways movement goes to
 * the owner's handlers, while a vertical one switches the skill's automatic use. The second passes
 * its drags, drops, taps and holds on to handlers together with itself, and can also serve as a
 * still display without timers or input. In both, SetUI has to store the skill through ShowSkill
 * before times or automatic use can be drawn.
 */
#include "screens/skill_bar/UIBattleSkillSlot.h"

#include <cmath>

#include "engine/graphics/Screen.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "player/UserInfoManager.h"
#include "player/rules/skills/SkillRules.h"

namespace ember {

namespace {

/// The screen height, in pixels, at which a drag as long as the slot toggles its automatic use.
constexpr float DRAG_REFERENCE_HEIGHT = 3840;

}  // namespace

REGISTER_COMPONENT(UIBattleSkillSlot);
REGISTER_COMPONENT(UIBattleSkillSlotDraggable);

void UIBattleSkillSlot::Bind(Bindings& b) {
    BattleSkillSlotView::Bind(b);
    b("SelectImage", SelectImage);
    b("CloseObj", CloseObj);
    b.Handler("OnSlotClick", &UIBattleSkillSlot::OnSlotClick);
}

// The handlers are replaced before the skill is looked up, so a slot whose skill has no row still
// answers to its new owner and not to the previous one.
void UIBattleSkillSlot::SetUI(int index, int64_t skillId, SlotHandler slotClick, DragEventHandler beginDrag,
                              DragEventHandler endDrag, DragEventHandler drag) {
    onSlotClick = std::move(slotClick);
    onBeginDrag = std::move(beginDrag);
    onEndDrag = std::move(endDrag);
    onDrag = std::move(drag);
    if (!ShowSkill(index, skillId)) {
        return;
    }
    SelectImage->SetActive(false);
    CloseObj->SetActive(false);
    UpdateTime();
    RefreshAutoUseUI();
}

void UIBattleSkillSlot::Update() {
    // The timers are read through the manager, so a frame in which none exists is skipped.
    if (UserInfoManager::Find()) {
        UpdateTime();
    }
}

void UIBattleSkillSlot::SetSelectUI(bool isSelected) {
    SelectImage->SetActive(isSelected);
}

void UIBattleSkillSlot::SetCloseObj(bool isShown) {
    CloseObj->SetActive(isShown);
}

// Scales the slot's height to screen pixels, the unit in which OnDrag measures. A slot 200 high on
// a screen of 1920 pixels needs 200 * 1920 / 3840 = 100.
float UIBattleSkillSlot::GetDragLength() {
    return RootSkillSlot->Height() * static_cast<float>(Screen::Height()) / DRAG_REFERENCE_HEIGHT;
}

void UIBattleSkillSlot::OnBeginDrag(const PointerEvent& event) {
    // The first movement settles the direction for the drag. A tie such as (5, 5) counts as
    // vertical, and a vertical drag is not reported to onBeginDrag.
    if (std::abs(event.delta.x) > std::abs(event.delta.y)) {
        isDraggingHorizontal = true;
        if (onBeginDrag) {
            onBeginDrag(event);
        }
        return;
    }
    isDraggingVertical = true;
    startPos = Screen::CanvasToScreen(event.position);
}

void UIBattleSkillSlot::OnDrag(const PointerEvent& event) {
    if (!isDraggingVertical) {
        if (onDrag) {
            onDrag(event);
        }
        return;
    }
    const float moved = Screen::CanvasToScreen(event.position).y - startPos.y;
    const float length = GetDragLength();
    // With a length of 100, a drag from y 500 to y 380 moves -120 and switches automatic use on; a
    // move of exactly 100 is not yet enough.
    if (std::abs(moved) <= length) {
        return;
    }
    // Up switches it off, down switches it on; one drag toggles at most once.
    UserInfoManager::Instance().Skills().RegisterAutoUseSkill(SkillId, moved < 0);
    isDraggingVertical = false;
    RefreshAutoUseUI();
}

void UIBattleSkillSlot::OnEndDrag(const PointerEvent& event) {
    // A vertical drag that stayed too short ends here. The owner never heard of its beginning, so
    // it is not told of the end.
    if (isDraggingVertical) {
        isDraggingVertical = false;
        return;
    }
    isDraggingHorizontal = false;
    if (onEndDrag) {
        onEndDrag(event);
    }
}

void UIBattleSkillSlot::OnSlotClick() {
    // A drag can end over the slot where it began, and its release must not count as a tap while
    // either flag is set.
    if (isDraggingVertical || isDraggingHorizontal) {
        return;
    }
    if (onSlotClick) {
        onSlotClick(*this);
    }
}

void UIBattleSkillSlotDraggable::Bind(Bindings& b) {
    BattleSkillSlotView::Bind(b);
    // Optional, so a layout may leave the button out; SetPressable therefore tests for it.
    b.Optional("SlotButton", SlotButton);
    b.Handler("OnSlotClick", &UIBattleSkillSlotDraggable::OnSlotClick);
    b.Handler("OnSlotHolding", &UIBattleSkillSlotDraggable::OnSlotHolding);
}

void UIBattleSkillSlotDraggable::OnCreate() {
    rt = GetComponent<RectTransform>();
}

// Sets up the live form. Timer updates and input are switched on before the lookup, so a slot that
// was a still display before becomes active again even when the skill has no row.
void UIBattleSkillSlotDraggable::SetUI(int index, int64_t skillId, SlotHandler slotClick, SlotHandler holding,
                                       BattleSkillSlotDraggableAction beginDrag,
                                       BattleSkillSlotDraggableAction endDrag,
                                       BattleSkillSlotDraggableAction drag,
                                       BattleSkillSlotDraggableAction drop) {
    onSlotClick = std::move(slotClick);
    onSlotHolding = std::move(holding);
    onBeginDrag = std::move(beginDrag);
    onEndDrag = std::move(endDrag);
    onDrag = std::move(drag);
    onDrop = std::move(drop);
    _isUpdateCoolTime = true;
    SetPressable(true);
    if (!ShowSkill(index, skillId)) {
        return;
    }
    UpdateTime();
    RefreshAutoUseUI();
}

// Sets up the still form. The overlays are hidden after ShowSkill because that call turns the
// cooldown overlay on for a skill it shows. The position is reset to undo the drop that automatic
// use may have left from a live set-up.
void UIBattleSkillSlotDraggable::SetUI(int index, int64_t skillId) {
    _isUpdateCoolTime = false;
    SetPressable(false);
    ShowSkill(index, skillId);
    CooltimeObj->SetActive(false);
    DelaytimeObj->SetActive(false);
    AutoObj->SetActive(false);
    RootSkillSlot->SetAnchoredPosition({0, 0});
}

/// A still display takes no press: a tap on it would do nothing.
void UIBattleSkillSlotDraggable::SetPressable(bool pressable) {
    // Kept apart from the button because WantsDrag relies on it, also in a layout without one.
    isPressable = pressable;
    if (auto* button = SlotButton ? SlotButton->GetComponent<Button>() : nullptr) {
        button->SetInteractable(pressable);
    }
}

void UIBattleSkillSlotDraggable::Update() {
    // A still display must skip this, or UpdateTime could bring back the overlays that its set-up
    // has hidden.
    if (_isUpdateCoolTime && UserInfoManager::Find()) {
        UpdateTime();
    }
}

// Depends on the mode of the slot alone; where the pointer is or how it moves plays no part.
bool UIBattleSkillSlotDraggable::WantsDrag(const PointerEvent&) const {
    return isPressable;
}

// Like the handlers below, it passes the slot itself along, so one function can serve a whole row
// of slots and still know which one is meant. An unset handler means the event is ignored.
void UIBattleSkillSlotDraggable::OnBeginDrag(const PointerEvent& event) {
    if (onBeginDrag) {
        onBeginDrag(*this, event);
    }
}

void UIBattleSkillSlotDraggable::OnDrag(const PointerEvent& event) {
    if (onDrag) {
        onDrag(*this, event);
    }
}

void UIBattleSkillSlotDraggable::OnEndDrag(const PointerEvent& event) {
    if (onEndDrag) {
        onEndDrag(*this, event);
    }
}

void UIBattleSkillSlotDraggable::OnDrop(const PointerEvent& event) {
    if (onDrop) {
        onDrop(*this, event);
    }
}

void UIBattleSkillSlotDraggable::OnSlotClick() {
    if (onSlotClick) {
        onSlotClick(*this);
    }
}

void UIBattleSkillSlotDraggable::OnSlotHolding() {
    if (onSlotHolding) {
        onSlotHolding(*this);
    }
}

}  // namespace ember
