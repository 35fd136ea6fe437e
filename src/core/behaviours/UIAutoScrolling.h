#pragma once

#include "engine/scene/Component.h"

namespace ember {

class RectTransform;

/// Moves rectangles in real time and jumps each back when it passes the end, so that they scroll endlessly.
class UIAutoScrolling : public Component {
public:
    void Bind(Bindings& b) override;

private:
    void Update() override;
    bool HasPassedEnd(Vector2 position) const;

    std::vector<Ref<RectTransform>> RtList;
    /// Units a second.
    Vector2 MoveDirection;
    /// Its x counts unless that is 0, and then its y.
    Vector2 EndPos;
    Vector2 JumpPosition;
};

}  // namespace ember
