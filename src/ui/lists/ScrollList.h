#pragma once

#include "core/math/EasingCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/LayoutElement.h"

namespace ember {

class RectTransform;
class ScrollView;

/// The base of the lists that fill the scroll view on their node with copies of one item.
class ScrollList : public Component {
public:
    ScrollView& ScrollRect() const;

protected:
    RectTransform& Content() const;
    Vector2 ViewportSize() const;
    Axis ScrollAxis() const;
    bool IsVertical() const { return ScrollAxis() == Axis::Vertical; }

    /// Where a template names no item, the first node in the content is the pattern. Hides a pattern.
    void FindPattern(TemplateRef& prefab) const;
    /// A hidden copy in the content, placed by that corner or edge of both.
    RectTransform& AddItem(const TemplateRef& prefab, Vector2 anchor) const;

    /// Stops the inertia too.
    void JumpTo(Vector2 position) const;
    /// Moves the content in real time, in place of any such move. With no time it does not move at all.
    void Glide(EaseType ease, Vector2 from, Vector2 to, float seconds);
    void StopGlide() { moveRoutine.StopAndClear(); }

private:
    Routine MoveRoutine(EaseType ease, Vector2 from, Vector2 to, float seconds);

    RoutineSlot moveRoutine;
};

}  // namespace ember
