#pragma once

#include <optional>

#include "engine/widgets/Widget.h"

namespace ember {

/// Keeps its rectangle, a child of one that covers the screen, clear of notches and system bars.
class SafeArea : public Widget {
public:
    /// The least that every safe area keeps free at each edge, in pixels.
    static void SetMinimumInsets(const Insets& pixels);

    /// Applies the insets now. It does so by itself when it is shown, and when they change.
    void Set();
    /// The height that it has given up.
    float FixedArea() const;

    void Bind(Bindings& b) override;

    /// Which edges are kept clear.
    bool top = true;
    bool left = true;
    bool bottom = true;
    bool right = true;

protected:
    void OnEnable() override { Set(); }

private:
    void Update() override;

    /// From each corner of the screen to its own, in canvas units.
    using Offsets = std::pair<Vector2, Vector2>;
    Offsets WantedOffsets() const;

    Offsets applied;
};

}  // namespace ember
