#include "tools/drive/ScreenReport.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Overlay.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "tools/drive/LayoutTerms.h"
#include "tools/drive/NodeQuery.h"
#include "tools/drive/Reach.h"
#include "tools/drive/SeenFaults.h"

namespace ember {

bool Holds(const Rect& outer, const Rect& inner) {
    const Rect shared = outer.Intersection(inner);
    return shared.width >= inner.width - TOLERANCE && shared.height >= inner.height - TOLERANCE;
}

std::string Quoted(const std::string& words) {
    return '"' + Replace(words, "\n", "\\n") + '"';
}

bool IsDeliberate(const Node& one, const Node& other) {
    const auto allows = [](const Node& node, const Node& below) {
        for (const Node* step = &node; step; step = step->Parent()) {
            const auto* overlay = step->GetComponent<Overlay>();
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
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        line.insert(0, INDENT, ' ');
    }

    std::vector<std::string> classes = ClassesOf(node);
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
    return !WordsOf(node).empty() && (node.GetComponent<Text>()->IsCutOff() || !Holds(CanvasRect(), rect));
}

bool Collide(const ShownControl& lower, const ShownControl& upper) {
    const Rect shared = lower.rect.Intersection(upper.rect);
    if (shared.width <= TOLERANCE || shared.height <= TOLERANCE) {
        return false;
    }

    // A button may sit on a card or a backdrop, and a popup may hide the screen behind it.
    const bool sitsOnIt = upper.node->IsChildOf(lower.node) ||
                          (Holds(lower.rect, upper.rect) && !Holds(upper.rect, lower.rect));
    const bool isBackdrop = Holds(upper.rect, CanvasRect());
    const bool areRivals =
        (lower.isReachable && upper.isReachable) || lower.node->Parent() == upper.node->Parent();
    return areRivals && !sitsOnIt && !isBackdrop && !IsDeliberate(*lower.node, *upper.node);
}

void AddControlFaults(const std::vector<ShownControl>& controls, std::vector<std::string>& faults) {
    for (auto upper = controls.begin(); upper != controls.end(); ++upper) {
        const bool isOffScreen = !Holds(CanvasRect(), upper->rect) && !Holds(upper->rect, CanvasRect());
        if (isOffScreen && !FloatsOverTheScreen(*upper->node)) {
            faults.push_back("off the screen: " + upper->node->Path());
        }
        for (auto lower = controls.begin(); lower != upper; ++lower) {
            if (Collide(*lower, *upper)) {
                faults.push_back("overlapping: " + lower->node->Path() + " and " + upper->node->Path());
            }
        }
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
    for (const Node* node : ShownNodes()) {
        if (IsCutOff(*node)) {
            faults.push_back("text cut off: " + node->Path() + " " + Quoted(WordsOf(*node)));
        }
        if (node->GetComponent<Control>() && !UnmaskedRect(*node).IsEmpty()) {
            controls.push_back({node, UnmaskedRect(*node), ReachablePoint(*node).has_value()});
        }
    }

    AddControlFaults(controls, faults);
    AddSeenFaults(faults);
    return faults;
}

}  // namespace ember
