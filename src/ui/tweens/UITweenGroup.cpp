/*
 * Gathers the tweens under a node into a list, then starts them in one pass.
 */
#include "ui/tweens/UITweenGroup.h"

#include "ui/tweens/TweenBase.h"

namespace ember {

REGISTER_COMPONENT(UITweenGroup);

void UITweenGroup::InitTweenList() {
    // An empty result is not remembered, so a group that found no tweens searches again on its
    // next start.
    if (tweenList.empty()) {
        const std::vector<TweenBase*> found = GetNode().GetComponentsInChildren<TweenBase>(Inactive::INCLUDE);
        tweenList.assign(found.begin(), found.end());
    }
}

void UITweenGroup::StartTween() {
    InitTweenList();
    for (TweenBase* tween : tweenList) {
        if (tween) {
            tween->StartTween();
        }
    }
}

}  // namespace ember
