#pragma once

#include "engine/scene/Component.h"

namespace ember {

class TweenBase;

/// Starts all the tweens at and below its node together.
class UITweenGroup : public Component {
public:
    /// Finds the tweens, hidden ones too. Once it has found some it never looks again.
    void InitTweenList();

    void StartTween();
    /// Each tween still runs in its own direction.
    void StartReverseTween() { StartTween(); }

private:
    std::vector<Ref<TweenBase>> tweenList;
};

}  // namespace ember
