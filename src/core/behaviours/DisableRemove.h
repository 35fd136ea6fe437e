#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Destroys its node when it is hidden, for effects that no pool takes back.
class DisableRemove : public Component {
private:
    void OnDisable() override;
};

}  // namespace ember
