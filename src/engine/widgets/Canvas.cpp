/*
 * Fits the root canvases to the screen and draws their trees. Enabled canvases sit in one shared
 * list, from which `Shown` picks those without a parent rectangle, fits and sorts them and runs
 * the layout. `DrawCanvases` then walks each tree, parents before children.
 */
#include "engine/widgets/Canvas.h"

#include "engine/base/Resettable.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/NodeWidgets.h"
#include "engine/widgets/RectTransform.h"

namespace ember {

namespace {

Resettable<std::vector<Ref<Canvas>>> enabledCanvases;

// A child may reach outside its parent, so only what clips or fades can rule out a whole subtree.
void DrawNode(const Node& node, const Painter& parentPainter) {
    if (!node.ActiveSelf()) {
        return;
    }

    Painter painter = parentPainter.Transformed(node.LocalTransform());
    if (const auto* transform = node.GetComponent<RectTransform>()) {
        const Rect rect = transform->CurrentRect();
        bool hidden = false;
        ForEachEnabled<Widget>(node, [&](const Widget& widget) {
            // Each widget adjusts what the ones before it left, and `HidesSubtree` sees that
            // result. Painting waits for a second pass, so a fade or clip also covers widgets that
            // come earlier on the node.
            painter = widget.AdjustPainter(painter, rect);
            hidden = hidden || widget.HidesSubtree(painter, rect);
        });
        if (hidden) {
            return;
        }
        ForEachEnabled<Widget>(node, [&](const Widget& widget) { widget.Paint(painter, rect); });
    }

    for (const Node* child : node.ChildrenView()) {
        DrawNode(*child, painter);
    }
}

void DrawCanvases(const Painter& screen) {
    const Painter painter = screen.Transformed(Affine::Scaling(Vector2::One() * Screen::CanvasScale()));
    for (const Canvas* canvas : Canvas::Shown()) {
        // `DrawNode` applies local transforms alone, so what lies above the canvas has to go in
        // here.
        const Node* parent = canvas->GetNode().Parent();
        DrawNode(canvas->GetNode(), parent ? painter.Transformed(parent->WorldTransform()) : painter);
    }
}

const FrameSystem LAYOUT_PASS{FramePhase::LAYOUT, Canvas::Shown};
const ScreenOverlay UI_OVERLAY{&DrawCanvases};

}  // namespace

REGISTER_COMPONENT(Canvas);

std::vector<Canvas*> Canvas::Shown() {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : *enabledCanvases) {
        // A canvas inside another rectangle is reached through the tree around it; listing it too
        // would draw it twice.
        if (canvas && !canvas->Rt().ParentRect()) {
            canvas->FitScreen();
            canvases.push_back(canvas);
        }
    }
    // Among equal orders, the one enabled later stays on top.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
    // Runs after the fitting, since the layout depends on the new sizes.
    Layout::Run();
    return canvases;
}

Canvas* Canvas::Of(const Node& node) {
    return node.GetComponentInParent<Canvas>();
}

Rect Canvas::SafeArea() {
    const Rect pixels = Screen::SafeArea();
    return Rect::FromMinMax(Screen::ScreenToCanvas(pixels.Min()), Screen::ScreenToCanvas(pixels.Max()));
}

void Canvas::Match(Axis axis, float length) {
    matchedAxis = axis;
    matchedLength = length;
    FitScreen();
}

void Canvas::Bind(Bindings& b) {
    b("sortOrder", sortOrder);
}

void Canvas::OnEnable() {
    enabledCanvases->push_back(this);
    FitScreen();
}

void Canvas::OnDisable() {
    std::erase(*enabledCanvases, Ref(this));
}

void Canvas::FitScreen() {
    if (Rt().ParentRect()) {
        Rt().StretchOverParent();
        return;
    }

    float zoom = 1;
    if (matchedLength) {
        // On a screen of 1080 by 1920, matching 960 vertically gives a zoom of 2 and a size of 540
        // by 960, which scales back to the full screen.
        zoom = Along(Screen::CanvasSize(), matchedAxis) / *matchedLength;
        GetNode().SetLocalScale(Vector3::One() * zoom);
    }
    Rt().SetSize(Screen::CanvasSize() / zoom);
    Rt().SetAnchoredPosition(Screen::CanvasSize() * Rt().Pivot());
}

}  // namespace ember
