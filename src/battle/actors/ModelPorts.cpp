#include "battle/actors/GameActor.h"
#include "battle/actors/GameBackground.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "ui/ports/Models.h"

// What the model stage of the interface asks of the fighters' bodies and of the lands behind them.

namespace ember {

std::optional<StagedActor> FindStagedActor(Node& model) {
    GameActor* actor = model.GetComponent<GameActor>();
    if (!actor || !actor->ModelAnimator || !actor->Top) {
        return std::nullopt;
    }
    return StagedActor{.actor = actor, .ModelAnimator = actor->ModelAnimator.Get(), .Top = actor->Top.Get()};
}

void PlaceBackground(Node& map, Node& target, Camera& view) {
    if (GameBackground* background = map.GetComponent<GameBackground>()) {
        background->SetBackground(&target, &view);
    }
}

}  // namespace ember
