#pragma once

#include <string>

#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace ember {

/// Builds widgets on a canvas of 1080 by 1920, and works the pointer.
class WidgetTest : public EngineTest {
protected:
    void Show(const std::string& xml) {
        if (canvas) {
            canvas->Destroy();
        }
        canvas = Build("<Canvas>" + xml + "</Canvas>");
        Step();
    }

    template <class T = RectTransform>
    T& Named(std::string_view name) {
        return *Ref(Ref(canvas->FindDescendant(name))->GetComponent<T>());
    }

    Vector2 CenterOf(std::string_view name) { return Named(name).WorldRect().Center(); }

    void Point(TouchPhase phase, Vector2 position) {
        Input::InjectTouch({.phase = phase, .position = position});
        Step();
    }

    void Tap(std::string_view name) {
        Input::InjectTap(CenterOf(name));
        Step();
    }

    /// Presses and moves over ten frames, and does not let go.
    void Drag(Vector2 from, Vector2 by) {
        constexpr int FRAMES = 10;
        Point(TouchPhase::Began, from);
        for (int frame = 1; frame <= FRAMES; ++frame) {
            Point(TouchPhase::Moved, from + by * static_cast<float>(frame) / FRAMES);
        }
    }

    void Release() { Point(TouchPhase::Ended, Input::PointerPosition()); }

    Ref<Node> canvas;
};

}  // namespace ember
