#pragma once

#include "ui/tweens/TweenBase.h"

namespace ember {

/// Animates a plain number, and hands each new value to a callback.
class TweenValue : public TweenBase {
public:
    void SetValueChangeAction(std::function<void(float)> callback) { action = std::move(callback); }

    void OnUpdateTween(float value) override;
    void Bind(Bindings& b) override;

    float StartValue = 0;
    float EndValue = 0;
    /// The latest value.
    float TargetValue = 0;

private:
    std::function<void(float)> action;
};

}  // namespace ember
