#include "tools/drive/Sight.h"

#include <cmath>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/NodeWidgets.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"

namespace ember {
namespace {

/// A letter's stroke, not the faint fringe around it.
constexpr int INK_ALPHA = 64;
/// What hides the cell below it. A popup's dimming does not: what lies behind it is still read.
constexpr int OPAQUE_ALPHA = 200;
constexpr int NOBODY = -1;
/// Room around the screen, in cells, to see how far a text would reach out of it.
constexpr int BEYOND_THE_EDGE = 120;
/// The least ratio of luminances at which a stroke stands out from what lies below it. Grey text on a grey
/// button still reaches it; gold on a yellow badge does not.
constexpr float LEAST_CONTRAST = 1.6f;
constexpr float CHANNEL = 255;

float Linear(int channel) {
    const float value = static_cast<float>(channel) / CHANNEL;
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

/// Of a colour already multiplied by its alpha, as it shows over black.
float Luminance(Pixel pixel) {
    return 0.2126f * Linear(static_cast<int>(pixel >> 16 & 0xFF)) +
           0.7152f * Linear(static_cast<int>(pixel >> 8 & 0xFF)) +
           0.0722f * Linear(static_cast<int>(pixel & 0xFF));
}

/// The stroke alone, at full alpha, as it would show over black.
Pixel Unmultiplied(Pixel pixel) {
    const int alpha = AlphaOf(pixel);
    const auto channel = [&](int shift) {
        return static_cast<Pixel>(std::min(255, static_cast<int>(pixel >> shift & 0xFF) * 255 / alpha))
               << shift;
    };
    return 0xFF000000 | channel(16) | channel(8) | channel(0);
}

bool StandsOut(Pixel stroke, Pixel below) {
    const float one = Luminance(Unmultiplied(stroke)) + 0.05f;
    const float other = Luminance(below) + 0.05f;
    return std::max(one, other) / std::min(one, other) >= LEAST_CONTRAST;
}

/// Source over, of colours already multiplied by their alpha.
Pixel Over(Pixel upper, Pixel lower) {
    const int keep = 255 - AlphaOf(upper);
    Pixel result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int channel =
            static_cast<int>(upper >> shift & 0xFF) + static_cast<int>(lower >> shift & 0xFF) * keep / 255;
        result |= static_cast<Pixel>(std::min(channel, 255)) << shift;
    }
    return result;
}

bool IsAncestorOrSelf(const Node& ancestor, const Node& node) {
    return node.IsChildOf(&ancestor);
}

bool AreKin(const Node& one, const Node& other) {
    return IsAncestorOrSelf(one, other) || IsAncestorOrSelf(other, one);
}

}  // namespace

/// One look at the screen: the graphics painted one by one into a scratch grid, and for each cell the
/// topmost text, picture and control seen there so far.
class Sight::Painting {
public:
    explicit Painting(Sight& sight)
        : sight(sight),
          scratch(
              PixelSize::Holding(Screen::CanvasSize() / CELL_SIZE + Vector2::One() * 2 * BEYOND_THE_EDGE)),
          frame(scratch.Size()),
          lastText(Cells(), NOBODY),
          lastImage(Cells(), NOBODY),
          lastControl(Cells(), NOBODY),
          topmost(Cells(), NOBODY) {}

    void PaintCanvases() {
        const auto margin = static_cast<float>(BEYOND_THE_EDGE);
        const Painter screen = Painter(scratch).Clipped(
            Rect::FromMinMax(Vector2::One() * margin, scratch.Size().ToVector() - Vector2::One() * margin));
        const Painter painter = screen.Transformed(Affine::Translation(Vector2::One() * margin) *
                                                   Affine::Scaling(Vector2::One() / CELL_SIZE));
        for (const Canvas* canvas : Canvas::Shown()) {
            const Node* parent = canvas->GetNode().Parent();
            PaintNode(canvas->GetNode(), parent ? painter.Transformed(parent->WorldTransform()) : painter);
        }
        CountSeen();
    }

private:
    size_t Cells() const { return static_cast<size_t>(scratch.Width()) * scratch.Height(); }

    /// As the frame draws a node and those below it.
    void PaintNode(const Node& node, const Painter& parentPainter) {
        if (!node.ActiveSelf()) {
            return;
        }

        Painter painter = parentPainter.Transformed(node.LocalTransform());
        if (const auto* transform = node.GetComponent<RectTransform>()) {
            const Rect rect = transform->CurrentRect();
            bool hidden = false;
            ForEachEnabled<Widget>(node, [&](const Widget& widget) {
                painter = widget.AdjustPainter(painter, rect);
                hidden = hidden || widget.HidesSubtree(painter, rect);
            });
            if (hidden) {
                return;
            }
            ForEachEnabled<Graphic>(node,
                                    [&](const Graphic& graphic) { PaintGraphic(graphic, painter, rect); });
        }

        for (const Node* child : node.ChildrenView()) {
            PaintNode(*child, painter);
        }
    }

    void PaintGraphic(const Graphic& graphic, const Painter& painter, const Rect& rect) {
        const auto* text = dynamic_cast<const Text*>(&graphic);
        if (text && text->PlainText().empty()) {
            return;
        }

        // A text's letters may reach out of its rectangle by about their own size.
        const float spill = text ? text->FontSize() : 0;
        const Rect reach = Insets{-spill, -spill, -spill, -spill}.Shrink(rect);
        const PixelRect area = Widened(PixelRect::Nearest(Flipped(painter.Transform().Bounds(reach))))
                                   .Intersection(scratch.Bounds());

        Drawn drawn{&graphic.GetNode(), text ? Kind::TEXT : Kind::IMAGE};
        if (text) {
            graphic.Paint(Painter(scratch).WithTransform(painter.Transform()).Clipped(reach), rect);
            MeasureInk(area, drawn);
        }
        graphic.Paint(painter.Clipped(reach), rect);
        Note(area, drawn);
        sight.graphics.push_back(drawn);
        controlOfGraphic.push_back(ControlOf(*drawn.node));
    }

    void CountSeen() {
        for (const int index : topmost) {
            if (index != NOBODY) {
                ++sight.graphics[index].seenCells;
                if (const int control = controlOfGraphic[index]; control != NOBODY) {
                    ++sight.controls[control].seenCells;
                }
            }
        }
    }

    /// From the painter's space, y up, to the grid's, y down.
    Rect Flipped(const Rect& rect) const {
        return {rect.x, static_cast<float>(scratch.Height()) - rect.YMax(), rect.width, rect.height};
    }

    /// By a cell each way, for the edges that are painted in part.
    static PixelRect Widened(const PixelRect& area) {
        return {area.left - 1, area.top - 1, area.right + 1, area.bottom + 1};
    }

    /// Takes what the text paints without masks, and clears it away.
    void MeasureInk(const PixelRect& area, Drawn& drawn) {
        PixelRect inked{area.right, area.bottom, area.left, area.top};
        for (int y = area.top; y < area.bottom; ++y) {
            Pixel* row = scratch.Row(y);
            for (int x = area.left; x < area.right; ++x) {
                if (AlphaOf(row[x]) > 0) {
                    ++drawn.unclippedCells;
                    inked = {std::min(inked.left, x), std::min(inked.top, y), std::max(inked.right, x + 1),
                             std::max(inked.bottom, y + 1)};
                }
                row[x] = 0;
            }
        }
        if (!inked.IsEmpty()) {
            const float height = static_cast<float>(scratch.Height());
            const Vector2 margin = Vector2::One() * static_cast<float>(BEYOND_THE_EDGE);
            drawn.ink = Rect::FromMinMax(
                (Vector2{static_cast<float>(inked.left), height - static_cast<float>(inked.bottom)} -
                 margin) *
                    CELL_SIZE,
                (Vector2{static_cast<float>(inked.right), height - static_cast<float>(inked.top)} - margin) *
                    CELL_SIZE);
        }
    }

    /// Takes what the graphic painted into the cells' record, and clears it away.
    void Note(const PixelRect& area, Drawn& drawn) {
        const size_t index = sight.graphics.size();
        const int control = ControlOf(*drawn.node);
        for (int y = area.top; y < area.bottom; ++y) {
            Pixel* row = scratch.Row(y);
            for (int x = area.left; x < area.right; ++x) {
                const Pixel painted = row[x];
                const int alpha = AlphaOf(painted);
                row[x] = 0;
                if (alpha > 0) {
                    ++drawn.paintedCells;
                }
                if (drawn.kind == Kind::TEXT && alpha >= OPAQUE_ALPHA) {
                    ++drawn.strokeCells;
                    drawn.contrastingCells += StandsOut(painted, frame.Row(y)[x]) ? 1 : 0;
                }
                frame.Row(y)[x] = Over(painted, frame.Row(y)[x]);
                const size_t cell = static_cast<size_t>(y) * scratch.Width() + x;
                if (drawn.kind == Kind::TEXT && alpha >= INK_ALPHA) {
                    ++drawn.cells;
                    NoteText(cell, index, *drawn.node);
                } else if (drawn.kind == Kind::IMAGE && alpha >= OPAQUE_ALPHA) {
                    ++drawn.cells;
                    NoteImage(cell, index, *drawn.node);
                }
                // What a control holds may reach out of it, as a guide's finger does; only its own rectangle
                // is its.
                if (control != NOBODY && alpha >= OPAQUE_ALPHA && IsWithin(controlAreas[control], x, y)) {
                    lastControl[cell] = control;
                    ++sight.controls[control].cells;
                }
                if (alpha >= (drawn.kind == Kind::TEXT ? INK_ALPHA : OPAQUE_ALPHA)) {
                    topmost[cell] = static_cast<int>(index);
                }
            }
        }
    }

    void NoteText(size_t cell, size_t index, const Node& node) {
        if (const int lower = lastText[cell]; lower != NOBODY && !AreKin(*sight.graphics[lower].node, node)) {
            ++sight.textOverText[{lower, index}];
        }
        if (const int lower = lastImage[cell];
            lower != NOBODY && !IsAncestorOrSelf(*sight.graphics[lower].node, node)) {
            ++sight.textOverImage[{lower, index}];
        }
        lastText[cell] = static_cast<int>(index);
    }

    void NoteImage(size_t cell, size_t index, const Node& node) {
        if (const int lower = lastText[cell]; lower != NOBODY && !AreKin(*sight.graphics[lower].node, node)) {
            ++sight.imageOverText[{lower, index}];
        }
        if (const int lower = lastControl[cell];
            lower != NOBODY && !IsAncestorOrSelf(*sight.controls[lower].node, node)) {
            ++sight.imageOverControl[{lower, index}];
        }
        lastText[cell] = NOBODY;
        lastImage[cell] = static_cast<int>(index);
        lastControl[cell] = NOBODY;
    }

    /// The index in `controls` of the nearest control at or above the node, added when new.
    int ControlOf(const Node& node) {
        const auto* control = node.GetComponentInParent<Control>();
        if (!control) {
            return NOBODY;
        }

        const Node* owner = &control->GetNode();
        const auto known = std::ranges::find(sight.controls, owner, &Drawn::node);
        if (known != sight.controls.end()) {
            return static_cast<int>(known - sight.controls.begin());
        }
        sight.controls.push_back({owner, Kind::IMAGE});
        controlAreas.push_back(CellsOf(owner->GetComponent<RectTransform>()->WorldRect()));
        return static_cast<int>(sight.controls.size() - 1);
    }

    /// The grid's cells under a rectangle in canvas units.
    PixelRect CellsOf(const Rect& canvasRect) const {
        const Vector2 margin = Vector2::One() * static_cast<float>(BEYOND_THE_EDGE);
        const Rect cells =
            Rect::FromMinMax(canvasRect.Min() / CELL_SIZE + margin, canvasRect.Max() / CELL_SIZE + margin);
        return PixelRect::Nearest(Flipped(cells));
    }

    static bool IsWithin(const PixelRect& area, int x, int y) {
        return x >= area.left && x < area.right && y >= area.top && y < area.bottom;
    }

    Sight& sight;
    Bitmap scratch;
    /// The frame so far, every graphic painted over those before it.
    Bitmap frame;
    std::vector<int> lastText;
    std::vector<int> lastImage;
    std::vector<int> lastControl;
    std::vector<PixelRect> controlAreas;
    /// What the finished frame shows in each cell.
    std::vector<int> topmost;
    std::vector<int> controlOfGraphic;
};

Sight::Sight() {
    Painting(*this).PaintCanvases();
}

}  // namespace ember
