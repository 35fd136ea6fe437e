#pragma once

#include <functional>

#include "engine/scene/ControlEvent.h"
#include "engine/widgets/Control.h"

namespace ember {

/// Emits `clicked` when it is pressed and released. `clicked.Emit()` does the same from code, whatever state
/// the button is in.
class Button : public Control {
public:
    ControlEvent<> clicked;

    /// Makes this the only handler that code has added: `SetOnClick(this, &Shop::Buy)`.
    template <class Owner, class Function>
    void SetOnClick(Owner* owner, Function function) {
        clicked.Clear();
        clicked.Subscribe(owner, std::move(function));
    }

    /// As `SetOnClick`, for an action that may be empty: a list row reused for another entry drops the
    /// last entry's handler, and an empty action leaves the button with none.
    template <class Owner>
    void ReplaceOnClick(Owner* owner, std::function<void()> action) {
        clicked.Clear();
        if (action) {
            clicked.Subscribe(owner, std::move(action));
        }
    }

    void Bind(Bindings& b) override;

protected:
    void OnClick(const PointerEvent&) override { clicked.Emit(); }
};

}  // namespace ember
