#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Destroys its node a while after it starts: for a hit effect that is not pooled.
class SelfDestruct : public Component {
public:
    void Bind(Bindings& b) override;

private:
    void OnStart() override;

    /// In seconds; 0 keeps the node.
    float selfdestruct_in = 4;
};

}  // namespace ember
