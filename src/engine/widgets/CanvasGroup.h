#pragma once

#include "engine/widgets/Widget.h"

namespace ember {

/// Fades its node and all below it together, and can let the pointer pass through them.
class CanvasGroup : public Widget {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    bool BlocksHits() const { return blocksHits; }
    void SetBlocksHits(bool value) { blocksHits = value; }

    Painter AdjustPainter(const Painter& painter, const Rect& rect) const override;
    bool HidesSubtree(const Painter&, const Rect&) const override { return alpha <= 0; }
    bool LetsPointerIn(Vector2, const Rect&) const override { return blocksHits; }

    void Bind(Bindings& b) override;

private:
    float alpha = 1;
    bool blocksHits = true;
};

}  // namespace ember
