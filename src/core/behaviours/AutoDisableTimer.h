#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Hides its node a while after it is shown, in game time. It is how an effect returns to its pool.
class AutoDisableTimer : public Component {
public:
    void ResetTimer() { timer = DisableTime; }

    void Bind(Bindings& b) override;

    float DisableTime = 0;

private:
    virtual float FrameSeconds() const { return Time::DeltaTime(); }

    void OnEnable() override { ResetTimer(); }
    void Update() override;

    float timer = 0;
};

}  // namespace ember
