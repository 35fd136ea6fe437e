#pragma once

namespace ember {
class Animator;
class Camera;
class Node;
class RectTransform;
}  // namespace ember

namespace ember::Common {

/// For a node that may be absent.
void SetActive(Node* obj, bool active);

/// Each sets how far one edge lies inside its anchor.
void SetLeft(RectTransform& rt, float left);
void SetRight(RectTransform& rt, float right);
void SetTop(RectTransform& rt, float top);
void SetBottom(RectTransform& rt, float bottom);

bool IsAnimationEnd(const Animator& animator, std::string_view animationName);

/// Has the camera show only the `WorldLayer`s of these names. A name that is no layer sets the highest bit.
void SetCameraLayerMask(Camera& camera, const std::vector<std::string>& layerNames);

}  // namespace ember::Common
