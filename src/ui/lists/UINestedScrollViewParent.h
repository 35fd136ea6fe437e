#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/PointerEvent.h"

namespace ember {

class Grid;
class RectTransform;
class ScrollView;

/// Makes a pager of the sideways scroll view on its node: after a drag or a flick it eases to a whole page.
class UINestedScrollViewParent : public Component, public DragHandler {
public:
    void OnBeginDragEvent(const PointerEvent& event);
    void OnDragEvent(const PointerEvent& event);
    void OnEndDragEvent(const PointerEvent& event);

    /// Sizes the pages to `CanvasRt`.
    void OnResolutionChange();

    /// Eases to the page, without calling `OnIndexChange`.
    void MovePage(int page);
    /// Chooses the nearest page, or the next one when the drag ended in a flick.
    void SetTargetPage(Vector2 delta);
    /// The last movement of a drag must be longer than this to be a flick.
    int GetMinimumSlidePower() const;

    /// Starts the easing to the current page, and takes it a frame further.
    void InitAdjustData();
    void AdjustScrollviewPosition();

    void Bind(Bindings& b) override;

    Ref<RectTransform> CanvasRt;
    Ref<Grid> PageLayoutGroup;
    int PageCount = 0;

    int CurPageIndex = 0;
    std::function<void(int page)> OnIndexChange;

private:
    // A drag that starts beside the nested views reaches the scroll view without help.
    void OnBeginDrag(const PointerEvent& event) override { OnBeginDragEvent(event); }
    void OnEndDrag(const PointerEvent& event) override { OnEndDragEvent(event); }

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    int LastPage() const { return std::max(PageCount - 1, 0); }
    Vector2 MeasurePage() const;

    Ref<ScrollView> scrollRect;
    bool isDragging = false;
    Vector2 pageSize;
    float adjustStartPosition = 0;
    float adjustTargetPosition = 0;
    float adjustTimer = 0;
};

}  // namespace ember
