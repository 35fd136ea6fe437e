/*
 * Looks up the scroll view on the list's own node and gives the derived lists their shared steps:
 * hiding the pattern, copying it into the content and moving the content. A jump sets the position
 * at once, while a glide is a routine that sets it frame by frame. The scroll view is not cached,
 * so each call finds it again.
 */
#include "ui/lists/ScrollList.h"

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"

namespace ember {

ScrollView& ScrollList::ScrollRect() const {
    return *Ref(GetComponent<ScrollView>());
}

RectTransform& ScrollList::Content() const {
    return ScrollRect().Content();
}

Vector2 ScrollList::ViewportSize() const {
    return ScrollRect().Viewport().Size();
}

Axis ScrollList::ScrollAxis() const {
    return ScrollRect().IsVertical() ? Axis::Vertical : Axis::Horizontal;
}

void ScrollList::FindPattern(TemplateRef& prefab) const {
    if (const Node& content = Content().GetNode(); !prefab && content.ChildCount() > 0) {
        prefab = TemplateRef(content.Child(0));
    }
    if (Node* pattern = prefab.Pattern()) {
        pattern->SetActive(false);
    }
}

RectTransform& ScrollList::AddItem(const TemplateRef& prefab, Vector2 anchor) const {
    const Ref<Node> node = prefab.Instantiate(&Content().GetNode(), Spawn::INACTIVE);
    RectTransform& item = RectTransform::Of(*node);
    item.SetAnchors(anchor, anchor);
    item.SetPivot(anchor);
    return item;
}

void ScrollList::JumpTo(Vector2 position) const {
    ScrollRect().StopMovement();
    ScrollRect().SetContentPosition(position);
}

void ScrollList::Glide(EaseType ease, Vector2 from, Vector2 to, float seconds) {
    ScrollRect().StopMovement();
    RestartRoutine(moveRoutine, MoveRoutine(ease, from, to, seconds));
}

Routine ScrollList::MoveRoutine(EaseType ease, Vector2 from, Vector2 to, float seconds) {
    // `timer` stops at `seconds`, so the last pass has a share of 1 and ends on `to`. With 0
    // seconds the loop is skipped, which also avoids dividing by it.
    for (float timer = 0; timer < seconds;) {
        timer = MoveTowards(timer, seconds, Time::UnscaledDeltaTime());
        ScrollRect().SetContentPosition(Common::GetValue(ease, from, to, timer / seconds));
        co_await NextFrame();
    }
}

}  // namespace ember
