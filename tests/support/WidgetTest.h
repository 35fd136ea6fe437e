/*
 * Builds a canvas from a piece of XML, finds its nodes by name and taps them through injected
 * input. `Show` has to come first, as the other methods search the canvas that it made last.
 */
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
        // Keeps the widgets of an earlier call from staying beside the new ones.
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

    void Tap(std::string_view name) {
        Input::InjectTap(CenterOf(name));
        Step();
    }

    Ref<Node> canvas;
};

}  // namespace ember
