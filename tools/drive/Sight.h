#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"

namespace ember {

class Node;

/// What a player sees of the UI. It paints every shown image and text alone, as the frame does, after the
/// masks and fades above it, on a grid of the canvas, and notes which ends up over which: so a transparent
/// corner of a picture covers nothing, and a word that a mask cuts is seen to be cut.
class Sight {
public:
    enum class Kind {
        TEXT,
        IMAGE
    };

    struct Drawn {
        const Node* node;
        Kind kind;
        /// The cells in which it shows: a letter's stroke, or an opaque part of a picture.
        int cells = 0;
        /// The cells that it touches at all.
        int paintedCells = 0;
        /// The cells in which it shows in the finished frame, where nothing opaque came over it.
        int seenCells = 0;
        /// Of a text, the cells that it would touch without the masks and the screen's edge.
        int unclippedCells = 0;
        /// Of a text, where its letters lie without those, in canvas units.
        Rect ink;
        /// Of a text, the cells of its solid strokes, whose colour can be told from what lies below them.
        int strokeCells = 0;
        /// Of those, the cells that stand out from what was painted below them.
        int contrastingCells = 0;
    };

    /// How many cells of the lower one the upper one lies over, by their indices in `Graphics()`.
    using Overlaps = std::map<std::pair<size_t, size_t>, int>;

    /// Looks at the screen as it stands.
    Sight();

    /// Bottom to top.
    const std::vector<Drawn>& Graphics() const { return graphics; }
    /// The controls that draw anything, each with the cells of all that it and those below it draw.
    const std::vector<Drawn>& Controls() const { return controls; }

    /// A text over another text, with nothing opaque between them. A dimmed layer is still seen through.
    const Overlaps& TextOverText() const { return textOverText; }
    /// A text over the opaque part of a picture that is no background of its own or of an ancestor.
    const Overlaps& TextOverImage() const { return textOverImage; }
    /// The opaque part of a picture over a text.
    const Overlaps& ImageOverText() const { return imageOverText; }
    /// The opaque part of a picture over a control of another branch, the control's index from `Controls()`.
    const Overlaps& ImageOverControl() const { return imageOverControl; }

    /// The canvas units of a cell's side.
    static constexpr float CELL_SIZE = 2;

private:
    class Painting;

    std::vector<Drawn> graphics;
    std::vector<Drawn> controls;
    Overlaps textOverText;
    Overlaps textOverImage;
    Overlaps imageOverText;
    Overlaps imageOverControl;
};

}  // namespace ember
