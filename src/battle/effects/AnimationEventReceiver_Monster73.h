#pragma once

#include "engine/scene/Component.h"

namespace ember {

class AnimationEventReceiver;

/// Shows an effect at the moment in a monster's clip when it spits.
class AnimationEventReceiver_Monster73 : public Component {
public:
    void Bind(Bindings& b) override;

private:
    void OnStart() override;
    void OnAnimationEvent(const std::string& eventName);

    Ref<AnimationEventReceiver> Receiver;
    Ref<Node> FxObj;
};

}  // namespace ember
