#pragma once

#include <optional>

#include "engine/base/Color.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

namespace ember {

class Painter;

/// An orthographic view of the world's sprites, centred on its node. While it is enabled it fills the
/// screen, under the UI. With a `pictureSize` it is an off-screen camera instead, and shows only where its
/// `Picture` is drawn. A disabled camera still converts points.
///
/// Viewport points run from (0, 0) at the bottom left to (1, 1) at the top right.
class Camera : public Component {
public:
    static constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 1.8f;
    static constexpr int ALL_LAYERS = ~0;

    /// The first enabled camera of the screen; null when there is none.
    static Camera* Main();
    /// The painter counts in pixels.
    static void DrawAll(const Painter& painter);

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }
    /// Has a bit for each `WorldLayer` that it shows.
    int CullingMask() const { return cullingMask; }
    void SetCullingMask(int value) { cullingMask = value; }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color value) { backgroundColor = value; }

    /// Width over height.
    float Aspect() const;
    /// The upright rectangle of the world that it sees.
    Rect WorldBounds() const;

    Vector2 WorldToViewport(Vector3 point) const;
    Vector2 WorldToScreen(Vector3 point) const;
    Vector2 WorldToCanvas(Vector3 point) const;
    /// These give a z of 0.
    Vector3 ViewportToWorld(Vector2 point) const;
    Vector3 ScreenToWorld(Vector2 point) const;
    Vector3 CanvasToWorld(Vector2 point) const;

    /// Makes it an off-screen camera whose picture has that size, in canvas units.
    void SetPictureSize(Vector2 size);
    /// A sprite that always shows what an off-screen camera sees; no sprite for a camera of the screen.
    Sprite Picture();
    /// Fills the rectangle with the view.
    void Draw(const Painter& painter, const Rect& rect) const;

    void Bind(Bindings& b) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Affine ViewportToWorldTransform() const;

    float orthographicSize = DEFAULT_ORTHOGRAPHIC_SIZE;
    int cullingMask = ALL_LAYERS;
    Color backgroundColor = Color::Clear();
    std::optional<Vector2> pictureSize;
    Sprite picture;
};

}  // namespace ember
