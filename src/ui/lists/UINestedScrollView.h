#pragma once

#include "engine/widgets/ScrollView.h"

namespace ember {

class UINestedScrollViewHelper;
class UINestedScrollViewParent;

/// A scroll view on a page of a pager. It takes every drag, and the helper on its node decides which of
/// the two is moved by it.
class UINestedScrollView : public ScrollView {
public:
    bool WantsDrag(const PointerEvent&) const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// These scroll the view itself.
    void OnBeginDragEvent(const PointerEvent& event) { ScrollView::OnBeginDrag(event); }
    void OnDragEvent(const PointerEvent& event) { ScrollView::OnDrag(event); }
    void OnEndDragEvent(const PointerEvent& event) { ScrollView::OnEndDrag(event); }

private:
    void OnCreate() override;

    Ref<UINestedScrollViewHelper> helper;
};

/// Gives a whole drag to the pager or to the nested view, by the way in which it starts. There is one such
/// drag at a time in the whole interface.
class UINestedScrollViewHelper : public Component {
public:
    enum class State {
        NONE,
        DRAG_PARENT_SCROLLVIEW,
        DRAG_NESTED_SCROLLVIEW,
    };

    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);

    void Bind(Bindings& b) override;

    Ref<UINestedScrollViewParent> ParentScrollView;

private:
    void OnCreate() override;
    void OnDisable() override;

    Ref<UINestedScrollView> nestedScrollView;
};

}  // namespace ember
