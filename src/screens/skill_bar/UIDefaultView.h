#pragma once

#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Geometry.h"
#include "engine/widgets/PointerEvent.h"
#include "screens/hud/IViewBase.h"

namespace ember {

class Image;
class RectTransform;
class UIBattleSkillSlotDraggable;
class UITabButton;

/// The view of the main screen when no tab is chosen: the skill bar of the current tab in large slots, the
/// five tab buttons, the switch between automatic and manual use, and the mark of the tab that defends in
/// fights between players. A skill can be dragged onto another slot, and a long press shows its information.
class UIDefaultView : public IViewBase {
public:
    /// How far the character and the bottom interface sit lower while the bar is shown.
    static constexpr float CHARACTER_LOWER = 80;
    static constexpr float BOTTOM_LOWER = 160;

    void Show() override;
    void Hide() override;
    void RefreshUI();
    void RefreshEquippedSkillTabBtnUI(int index);
    void CancelDragSkillSlot();
    bool IsDraggingSkillSlot() const;

    void OnAutoSkillBtnClick();
    void OnManualBtnClick();
    void OnEquippedSkillTabBtnClick(int index);
    void OnUnequipSkillSlotAllBtnClick();
    void OnClickPvpDeck();
    void OnGotoSkillView();

    void OnSkillSlotClick(UIBattleSkillSlotDraggable& slot);
    void OnSkillSlotHolding(UIBattleSkillSlotDraggable& slot);
    void OnBeginDragSkillSlot(UIBattleSkillSlotDraggable& slot, const PointerEvent& e);
    void OnDragSkillSlot(UIBattleSkillSlotDraggable& slot, const PointerEvent& e);
    void OnEndDragSkillSlot(UIBattleSkillSlotDraggable& slot, const PointerEvent& e);
    void OnDropSkillSlot(UIBattleSkillSlotDraggable& target, const PointerEvent& e);

    void Bind(Bindings& b) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The bar, its tab and its buttons; a skill being dragged goes on.
    void Redraw() override { RefreshUI(); }
    /// The skills moved under a drag, which ends.
    void OnSetEquippedSkillIndexEvent();
    void UnequipAll();
    /// The server decides the tab; whatever it answers, the buttons then show the tab in use.
    Task<> AsyncChangeTab(int index);
    /// The tab tapped, marked while the preset stores it.
    std::optional<int> requestedTab;
    /// Empty slots, locked ones and those of a skill without a row are not dragged.
    static bool CanDrag(const UIBattleSkillSlotDraggable& slot);

    std::vector<Ref<UITabButton>> TabListView;
    std::vector<Ref<UITabButton>> AutoUseBtnList;
    std::vector<Ref<UIBattleSkillSlotDraggable>> BattleSkillList;
    Ref<RectTransform> DraggableSlotContainerRt;
    Ref<Image> DraggableSlotContainerGradeImage;
    Ref<Image> DraggableSlotContainerSkillImage;
    Ref<Node> _goPvpDeckCheck;
    Ref<Node> _gotoskillViewBtn;

    Vector2 dragStartPos;
    Vector3 dragSlotPos;
    Ref<UIBattleSkillSlotDraggable> dragSkillSlot;
};

}  // namespace ember
