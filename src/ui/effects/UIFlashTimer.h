#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Hands a pooled effect back to its pool a moment after it was lent as a flash. Until it is armed, as when a
/// screen borrows the same effect to mark something for as long as it shows, it does nothing.
class UIFlashTimer : public Component {
public:
    void Arm(double seconds) { remaining = seconds; }
    /// Whether it is a flash still showing, which goes by itself.
    bool IsArmed() const { return remaining > 0; }

private:
    void Update() override;
    void OnDisable() override;

    double remaining = 0;
};

}  // namespace ember
