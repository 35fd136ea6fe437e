#pragma once

#include <optional>

namespace ember {

class Animator;
class Camera;
class GameActor;
class Node;

/// What the model stage needs of a `GameActor`.
struct StagedActor {
    GameActor* actor = nullptr;
    Animator* ModelAnimator = nullptr;
    /// Stands at the top of the model.
    Node* Top = nullptr;
};

/// Absent when the model's root has no actor.
std::optional<StagedActor> FindStagedActor(Node& model);

/// Has the `GameBackground` on the map's root lay out its layers around the target, covering what the camera
/// sees.
void PlaceBackground(Node& map, Node& target, Camera& view);

}  // namespace ember
