#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace ember {

class Camera;

/// The layered world behind the fight. Each layer scrolls at its own share of the camera's pace, and its
/// pieces leapfrog each other, so the world never ends. A view wider than two pieces, as a landscape window
/// with the fight drawn back, gets further copies of each layer, so that no seam shows.
class GameBackground : public Component {
public:
    /// Follows this node from now on, with every piece back where it began, and covers the view of the camera
    /// that shows it: the screen's, unless a preview shows it through a camera of its own.
    void SetBackground(Node* target, Camera* view = nullptr);
    int BackgroundCount() const { return backgroundCount; }

    void Bind(Bindings& b) override;

    /// One piece per layer, then a second piece of each layer in the same order.
    std::vector<Ref<Node>> BackgroundList;
    std::vector<float> MoveSpeedList;

private:
    void OnCreate() override;
    void Update() override;

    float SpeedOf(size_t layer) const;
    int PiecesPerLayer() const;
    void CoverView();
    /// A copy of each layer's last piece, a width beyond that layer's rightmost.
    void AddPieceToEachLayer();
    /// The place of a piece in the chain of its layer, which runs `chain` wide around `centre`.
    static Vector3 WrappedAround(Vector3 position, float centre, float chain);

    Ref<Node> targetTr;
    /// Absent for the screen's camera.
    Ref<Camera> viewCamera;
    Vector3 targetPosition;
    float backgroundWidth = 0;
    std::vector<Vector3> originalPosList;
    int backgroundCount = 0;
};

}  // namespace ember
