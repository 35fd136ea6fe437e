#pragma once

#include "core/behaviours/AutoDisableTimer.h"

namespace ember {

/// Hides its node a while after it is shown, in real time. Hidden with a parent, it stays hidden.
class UIAutoDisableTimer : public AutoDisableTimer {
private:
    float FrameSeconds() const override { return Time::UnscaledDeltaTime(); }
    void OnDisable() override;
};

}  // namespace ember
