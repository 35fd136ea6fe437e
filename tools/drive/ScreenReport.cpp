/*
 * Turns the visible UI into text: either a tree with a line for each node, or a list of layout
 * faults. Both walk the same nodes, canvas by canvas from bottom to top, and that order tells
 * which of two controls is the upper one. The fault search checks texts and popup frames on the
 * way and gathers the controls, then compares these in pairs and adds the faults found from what
 * is drawn. The helpers outside the unnamed namespace serve other reports too.
 */
#include "tools/drive/ScreenReport.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Overlay.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "tools/drive/LayoutTerms.h"
#include "tools/drive/NodeQuery.h"
#include "tools/drive/Reach.h"
#include "tools/drive/SeenFaults.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

// The shared part has to be as large as the inner rectangle, give or take TOLERANCE. Equal
// rectangles hold each other, so a caller that wants "strictly larger" has to ask both ways round.
bool Holds(const Rect& outer, const Rect& inner) {
    const Rect shared = outer.Intersection(inner);
    return shared.width >= inner.width - TOLERANCE && shared.height >= inner.height - TOLERANCE;
}

// Line breaks are written out as a backslash and an n, so that a text with several lines still
// takes one line of the report.
std::string Quoted(const std::string& words) {
    return '"' + Replace(words, "\n", "\\n") + '"';
}

// Works the same in either order: it is enough that one of the two, or something above it, has an
// overlay that reaches the other.
bool IsDeliberate(const Node& one, const Node& other) {
    const auto allows = [](const Node& node, const Node& below) {
        for (const Node* step = &node; step; step = step->Parent()) {
            const auto* overlay = step->GetComponent<Overlay>();
            // An overlay that is not for the whole screen reaches only what its own parent holds.
            // A badge with an overlay may lie over the slot it hangs in, but not over the slot
            // next to it. An overlay at the root has no parent to limit it.
            const bool reaches = overlay && (overlay->Over() == OverlayReach::SCREEN || !step->Parent() ||
                                             below.IsChildOf(step->Parent()));
            if (reaches) {
                return true;
            }
        }
        return false;
    };
    return allows(one, other) || allows(other, one);
}

bool FloatsOverTheScreen(const Node& node) {
    const auto* overlay = node.GetComponentInParent<Overlay>();
    return overlay && overlay->Over() == OverlayReach::SCREEN;
}

namespace {

constexpr size_t INDENT = 2;

// The rectangle is what the masks leave of the control. The node is only pointed at, so a record
// is good for one report, while the tree stays as it is.
struct ShownControl {
    const Node* node;
    Rect rect;
    bool isReachable;
};

/// Bottom to top.
std::vector<Node*> ShownNodes() {
    std::vector<Node*> nodes;
    for (const Canvas* canvas : Canvas::Shown()) {
        std::ranges::copy(VisibleSubtree(canvas->GetNode()), std::back_inserter(nodes));
    }
    return nodes;
}

std::string DescribeNode(const Node& node) {
    std::string line = node.Name();
    // Two spaces for each ancestor: a node with three above it is indented by six.
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        line.insert(0, INDENT, ' ');
    }

    std::vector<std::string> classes = ClassesOf(node);
    // The rectangle is printed further on, so the class would say nothing new.
    std::erase(classes, "RectTransform");
    if (!classes.empty()) {
        line += " (" + Join(", ", classes) + ")";
    }
    if (auto* transform = node.GetComponent<RectTransform>()) {
        const Rect rect = transform->WorldRect();
        line += fmt::format(" at {:.0f},{:.0f} size {:.0f}x{:.0f}", rect.x, rect.y, rect.width, rect.height);
    }
    if (const std::string words = WordsOf(node); !words.empty()) {
        line += " " + Quoted(words);
    }
    return line;
}

bool IsCutOff(const Node& node) {
    const Rect rect = UnmaskedRect(node);
    // The words are tested first, so that the Text component is only asked for on a node that has
    // some. The rectangle is already cut by the masks, so a text scrolled out of its list is not
    // taken for one that leaves the screen.
    return !WordsOf(node).empty() && (node.GetComponent<Text>()->IsCutOff() || !Holds(CanvasRect(), rect));
}

bool Collide(const ShownControl& lower, const ShownControl& upper) {
    const Rect shared = lower.rect.Intersection(upper.rect);
    // Neighbours that touch, or share a sliver no wider than the tolerance, do not collide.
    if (shared.width <= TOLERANCE || shared.height <= TOLERANCE) {
        return false;
    }

    // A button may sit on a card or a backdrop, and a popup may hide the screen behind it.
    const bool sitsOnIt = upper.node->IsChildOf(lower.node) ||
                          (Holds(lower.rect, upper.rect) && !Holds(upper.rect, lower.rect));
    const bool isBackdrop = Holds(upper.rect, CanvasRect());
    // Two controls compete if a press can get to both. Siblings count even when one is out of
    // reach, since a control that is wholly covered by its neighbour would otherwise go unnoticed.
    const bool areRivals =
        (lower.isReachable && upper.isReachable) || lower.node->Parent() == upper.node->Parent();
    return areRivals && !sitsOnIt && !isBackdrop && !IsDeliberate(*lower.node, *upper.node);
}

void AddControlFaults(const std::vector<ShownControl>& controls, std::vector<std::string>& faults) {
    for (auto upper = controls.begin(); upper != controls.end(); ++upper) {
        // A control larger than the screen, as a backdrop is, sticks out on all sides without
        // being a fault, hence the second test.
        const bool isOffScreen = !Holds(CanvasRect(), upper->rect) && !Holds(upper->rect, CanvasRect());
        if (isOffScreen && !FloatsOverTheScreen(*upper->node)) {
            faults.push_back("off the screen: " + upper->node->Path());
        }
        // Looks only at the controls before this one, so each pair is judged once, with the one
        // drawn first as the lower. Four controls give six pairs.
        for (auto lower = controls.begin(); lower != upper; ++lower) {
            if (Collide(*lower, *upper)) {
                faults.push_back("overlapping: " + lower->node->Path() + " and " + upper->node->Path());
            }
        }
    }
}

/// A popup's frame is the picture on its own node, unless it covers the whole screen as a backdrop does.
std::optional<Rect> FrameOf(const Node& node) {
    const auto* panel = node.GetComponent<UIManagedPanel>();
    if (!panel || panel->Type != PanelType::Popup || !node.GetComponent<Image>()) {
        return std::nullopt;
    }
    const Rect frame = UnmaskedRect(node);
    // Tested on the masked rectangle, and without a frame the popup's contents are not checked for
    // escapes.
    return Holds(frame, CanvasRect()) ? std::nullopt : std::optional(frame);
}

// Containers without picture, control or words show nothing, so it does not matter where their
// rectangles lie.
bool IsPainted(const Node& node) {
    return node.GetComponent<Image>() || node.GetComponent<Control>() || !WordsOf(node).empty();
}

/// Whether an overlay between the popup and the node lets it lie beyond the frame on purpose.
bool MayLeaveFrame(const Node& node, const Node& popup) {
    // Stops short of the popup, so an overlay on the popup itself excuses nothing inside it.
    for (const Node* step = &node; step && step != &popup; step = step->Parent()) {
        if (step->GetComponent<Overlay>()) {
            return true;
        }
    }
    return false;
}

/// Where what a popup holds may lie: inside the frame's border for what the frame lays out, and anywhere on
/// its picture for what hangs from anchors, as its crest, its close button or a badge on a slot.
Rect RoomOf(const Node& piece, const Node& popup, const Rect& frame) {
    const auto* layout = popup.GetComponent<LayoutGroup>();
    if (!layout) {
        return frame;
    }
    // The piece has to lie below the popup, or the walk would run past the root. One step that
    // ignores the layout is enough to free all that hangs from it.
    for (const Node* step = &piece; step != &popup; step = step->Parent()) {
        const auto* transform = step->GetComponent<RectTransform>();
        if (!transform || transform->Element().ignoreLayout) {
            return frame;
        }
    }
    // With a padding of 20 on each side, a frame of 400 by 300 leaves 360 by 260.
    return layout->Padding().Shrink(frame);
}

/// What a popup shows beyond its frame or over its border, as content that the frame has no room for: only
/// the outermost of each branch, since what it holds goes with it.
void AddEscapes(Node& popup, const Rect& frame, std::vector<std::string>& faults) {
    // Keeping only the outermost relies on a parent being visited before its children: by the time
    // a child comes up, its escaped parent is already listed.
    std::vector<const Node*> escaped;
    for (const Node* node : VisibleSubtree(popup)) {
        if (node == &popup) {
            continue;
        }
        const Rect rect = UnmaskedRect(*node);
        const bool isInsideEscaped =
            std::ranges::any_of(escaped, [&](const Node* outer) { return node->IsChildOf(outer); });
        if (isInsideEscaped || rect.IsEmpty() || !IsPainted(*node) ||
            Holds(RoomOf(*node, popup, frame), rect) || MayLeaveFrame(*node, popup)) {
            continue;
        }
        escaped.push_back(node);
        faults.push_back("outside its frame: " + node->Path() + " beyond " + popup.Path());
    }
}

}  // namespace

std::string DescribeTree() {
    std::string tree;
    for (const Node* node : ShownNodes()) {
        tree += DescribeNode(*node) + "\n";
    }
    return tree;
}

std::vector<std::string> FindLayoutFaults() {
    std::vector<std::string> faults;
    std::vector<ShownControl> controls;
    for (Node* node : ShownNodes()) {
        if (IsCutOff(*node)) {
            faults.push_back("text cut off: " + node->Path() + " " + Quoted(WordsOf(*node)));
        }
        // A control that the masks hide entirely is left out, as it can neither overlap nor stick
        // out.
        if (node->GetComponent<Control>() && !UnmaskedRect(*node).IsEmpty()) {
            controls.push_back({node, UnmaskedRect(*node), ReachablePoint(*node).has_value()});
        }
        if (const std::optional<Rect> frame = FrameOf(*node)) {
            AddEscapes(*node, *frame, faults);
        }
    }

    // Has to wait for the end of the walk, because the pairs need the full list, in drawing order.
    AddControlFaults(controls, faults);
    AddSeenFaults(faults);
    return faults;
}

}  // namespace ember
