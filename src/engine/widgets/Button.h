#pragma once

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

    void Bind(Bindings& b) override;

protected:
    void OnClick(const PointerEvent&) override { clicked.Emit(); }
};

}  // namespace ember
