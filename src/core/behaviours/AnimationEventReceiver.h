#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Passes the events of the animator on its node to one handler.
class AnimationEventReceiver : public Component {
public:
    using Handler = std::function<void(const std::string& eventName)>;

    /// Replaces the previous handler.
    void RegisterDelegate(Handler handler) { onReceive = std::move(handler); }

    void OnReceiveAnimationEvent(const std::string& eventName);

private:
    void OnCreate() override;

    Handler onReceive;
};

}  // namespace ember
