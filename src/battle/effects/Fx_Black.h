#pragma once

#include "engine/scene/Component.h"

namespace ember {

class SpriteRenderer;

/// A flash of an effect: white for a moment when skill impacts are on, then black, fading out. It plays each
/// time its node is shown, and hides the node at the end.
class Fx_Black : public Component {
public:
    void Bind(Bindings& b) override;

    Ref<SpriteRenderer> FxRenderer;
    float WhiteTime = 0;
    float BlackTime = 0.3f;
    float StartBlackValue = 1;
    float EndBlackValue = 0;

private:
    void OnEnable() override;

    Routine ShowRoutine();
};

}  // namespace ember
