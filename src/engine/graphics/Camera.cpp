/*
 * Draws the world's sprites through cameras and converts points between world, viewport, screen
 * and canvas. Enabled cameras stand in one shared list, in the order they were enabled, which
 * decides who is `Main` and who paints over whom. Cameras with a picture size are passed over
 * there and draw when their `CameraPicture` sprite is painted. Drawing and conversions both rest
 * on `ViewportToWorldTransform`, so what is seen and what is computed agree.
 */
#include "engine/graphics/Camera.h"

#include "engine/base/Resettable.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/sprites/SpriteSource.h"
#include "engine/scene/Bindings.h"

namespace ember {

REGISTER_COMPONENT(Camera);

namespace {

const TemplateTag CAMERA_TAG{"Camera", {"Camera"}};

constexpr Rect VIEWPORT{0, 0, 1, 1};

Resettable<std::vector<Camera*>> enabledCameras;

/// Draws the view straight into whatever shows it, so it is sharp at any size and costs nothing unseen.
class CameraPicture final : public SpriteSource {
public:
    CameraPicture(Camera& camera, Vector2 size)
        : SpriteSource({camera.GetNode().Name(), size}), camera(&camera) {}

    // The bitmap stays transparent when `PaintLive` has nothing to draw, as with a disabled
    // camera.
    Bitmap Rasterize(PixelSize size) const override {
        Bitmap bitmap(size);
        PaintLive(Painter(bitmap), Rect::FromMinMax({}, size.ToVector()));
        return bitmap;
    }

    // True even when nothing was drawn, so that `Painter::DrawFitted` stops there and never caches
    // a raster of a changing view.
    bool PaintLive(const Painter& painter, const Rect& rect) const override {
        // The camera may be looking at its own picture.
        if (camera && camera->IsActiveAndEnabled() && !std::exchange(isPainting, true)) {
            camera->Draw(painter, rect);
            isPainting = false;
        }
        return true;
    }

private:
    Ref<Camera> camera;
    mutable bool isPainting = false;
};

std::vector<SpriteRenderer*> BackToFront(int cullingMask) {
    std::vector<SpriteRenderer*> renderers = Node::FindComponents<SpriteRenderer>();
    std::erase_if(renderers, [cullingMask](const SpriteRenderer* renderer) {
        // The shift binds tighter than `&`: a mask of 5, binary 101, keeps layers 0 and 2 and
        // drops layer 1.
        return !renderer->Enabled() || (cullingMask >> static_cast<int>(renderer->Layer()) & 1) == 0;
    });
    // Within one sorting order a larger z is drawn earlier, so z 5 lies behind z 1. Ties keep the
    // order in which they were found.
    std::ranges::stable_sort(renderers, {}, [](const SpriteRenderer* renderer) {
        return std::pair(renderer->SortingOrder(), -renderer->GetNode().Position().z);
    });
    return renderers;
}

}  // namespace

void Camera::Bind(Bindings& b) {
    b("orthographicSize", orthographicSize);
    b("cullingMask", cullingMask);
    b("backgroundColor", backgroundColor);
    b("pictureSize", pictureSize);
}

void Camera::OnEnable() {
    enabledCameras->push_back(this);
}

void Camera::OnDisable() {
    // A camera that is enabled again rejoins at the end of the list, and may no longer be `Main`.
    std::erase(*enabledCameras, this);
}

Camera* Camera::Main() {
    const auto found =
        std::ranges::find_if(*enabledCameras, [](const Camera* camera) { return !camera->pictureSize; });
    return found == enabledCameras->end() ? nullptr : *found;
}

void Camera::DrawAll(const Painter& painter) {
    for (const Camera* camera : *enabledCameras) {
        if (!camera->pictureSize) {
            camera->Draw(painter, Rect::FromMinMax({}, Screen::Size()));
        }
    }
}

float Camera::Aspect() const {
    const Vector2 size = pictureSize.value_or(Screen::Size());
    return size.x / size.y;
}

Affine Camera::ViewportToWorldTransform() const {
    const Vector2 extent = Vector2{Aspect(), 1} * (2 * orthographicSize);
    return Affine::Translation(GetNode().Position().XY()) * Affine::Rotation(GetNode().Rotation()) *
           Affine::Scaling(extent) * Affine::Translation(-VIEWPORT.Center());
}

Rect Camera::WorldBounds() const {
    return ViewportToWorldTransform().Bounds(VIEWPORT);
}

Vector2 Camera::WorldToViewport(Vector3 point) const {
    return ViewportToWorldTransform().Inverse().Apply(point.XY());
}

Vector2 Camera::WorldToScreen(Vector3 point) const {
    return WorldToViewport(point) * Screen::Size();
}

Vector2 Camera::WorldToCanvas(Vector3 point) const {
    return Screen::ScreenToCanvas(WorldToScreen(point));
}

Vector3 Camera::ViewportToWorld(Vector2 point) const {
    return ViewportToWorldTransform().Apply(point);
}

Vector3 Camera::ScreenToWorld(Vector2 point) const {
    return ViewportToWorld(point / Screen::Size());
}

Vector3 Camera::CanvasToWorld(Vector2 point) const {
    return ScreenToWorld(Screen::CanvasToScreen(point));
}

void Camera::SetPictureSize(Vector2 size) {
    pictureSize = size;
    // The next `Picture` call makes a sprite of the new size.
    picture = {};
}

Sprite Camera::Picture() {
    if (!picture && pictureSize) {
        picture = Sprite(std::make_shared<CameraPicture>(*this, *pictureSize));
    }
    return picture;
}

void Camera::Draw(const Painter& painter, const Rect& rect) const {
    painter.FillRect(rect, backgroundColor);

    const Affine viewportToRect = Affine::Translation(rect.Min()) * Affine::Scaling(rect.Size());
    // Clips first, because `rect` is in the painter's coordinates before the change to world
    // units.
    const Painter world =
        painter.Clipped(rect).Transformed(viewportToRect * ViewportToWorldTransform().Inverse());
    for (const SpriteRenderer* renderer : BackToFront(cullingMask)) {
        renderer->Draw(world);
    }
}

}  // namespace ember
