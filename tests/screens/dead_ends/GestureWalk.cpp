#include "tests/screens/dead_ends/GestureWalk.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/scene/Node.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/NodeWidgets.h"
#include "engine/widgets/PointerEvent.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/Slider.h"
#include "tests/screens/dead_ends/Finger.h"
#include "tests/screens/dead_ends/ListFrames.h"
#include "tools/drive/NodeQuery.h"
#include "tools/drive/Reach.h"
#include "ui/controls/UIButton.h"

namespace ember {
namespace {

/// A swipe covers this share of the frame, as a thumb does.
constexpr float SWIPE_SHARE = 0.6f;
/// Enough for the longest list of the walks, a swipe's fling aside.
constexpr int MOST_SWIPES = 60;
/// Less than this a swipe did not move the list.
constexpr float MOVED_BY = 1;
/// Longer than any button waits before it takes a press for a hold, and long enough for a repeat to repeat.
constexpr double HOLD_SECONDS = 1;
/// A drag goes this far, past the threshold that tells it from a tap.
constexpr Vector2 DRAG_DISTANCE{0, 150};
/// Where to try for a finger on a row, as shares of the frame's sides.
constexpr std::array TRIED_SHARES{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

/// A point in the frame where a press lands on a row, not on the list's empty space.
std::optional<Vector2> PointOnARow(const ScrollView& list) {
    const Rect frame = FrameOf(list);
    if (frame.IsEmpty()) {
        return std::nullopt;
    }
    const Node& content = list.Content().GetNode();
    for (const float y : TRIED_SHARES) {
        for (const float x : TRIED_SHARES) {
            const Vector2 point = frame.Min() + frame.Size() * Vector2{x, y};
            const Node* hit = TopHit(point);
            if (hit && hit != &content && hit->IsChildOf(&content)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

/// Where a finger goes to bring the end nearer: up for a list down the screen, left for one across.
Vector2 SwipeTowardsTheEnd(const ScrollView& list, Way way) {
    const Rect frame = FrameOf(list);
    return way == Way::DOWN ? Vector2{0, frame.height * SWIPE_SHARE} : Vector2{-frame.width * SWIPE_SHARE, 0};
}

/// A drag that starts at the point and has gone that far, as the pointer router offers it.
PointerEvent DragEvent(Vector2 start, Vector2 distance) {
    PointerEvent event;
    event.pressPosition = start;
    event.position = start + distance;
    event.delta = distance;
    return event;
}

/// The node that takes a drag that starts at the point, as the pointer router picks it.
const Node* DragTaker(Vector2 start, Vector2 distance) {
    const PointerEvent event = DragEvent(start, distance);
    for (const Node* node = TopHit(start); node; node = node->Parent()) {
        bool wants = false;
        ForEachEnabled<DragHandler>(*node,
                                    [&](const DragHandler& handler) { wants |= handler.WantsDrag(event); });
        if (wants) {
            return node;
        }
    }
    return nullptr;
}

/// The rows of the content: its children, or those of the one container that it holds.
std::vector<Node*> RowsOf(const ScrollView& list) {
    Node* holder = &list.Content().GetNode();
    std::vector<Node*> rows;
    while (true) {
        rows.clear();
        for (Node* child : holder->Children()) {
            if (child->ActiveInHierarchy() && child->GetComponent<RectTransform>()) {
                rows.push_back(child);
            }
        }
        if (rows.size() != 1 || rows.front()->ChildCount() == 0) {
            return rows;
        }
        holder = rows.front();
    }
}

/// Whether the row that lies last along the way, the lowest or the rightmost, ends inside the frame.
bool ShowsItsLastRow(const ScrollView& list, Way way) {
    const std::vector<Node*> rows = RowsOf(list);
    if (rows.empty()) {
        return true;
    }
    const auto endOf = [&](Node* row) {
        const Rect rect = row->GetComponent<RectTransform>()->WorldRect();
        return way == Way::DOWN ? -rect.YMin() : rect.XMax();
    };
    Node* last = *std::ranges::max_element(rows, {}, endOf);
    const Rect rect = last->GetComponent<RectTransform>()->WorldRect();
    const Rect frame = list.Viewport().WorldRect();
    if (way == Way::DOWN) {
        return rect.YMin() >= frame.YMin() - END_TOLERANCE && rect.YMin() <= frame.YMax();
    }
    return rect.XMax() <= frame.XMax() + END_TOLERANCE && rect.XMax() >= frame.XMin();
}

Vector2 PositionOf(const ScrollView& list) {
    return list.Content().WorldRect().Min();
}

ScrollView* FindList(const std::string& path) {
    for (ScrollView* list : Node::FindComponents<ScrollView>()) {
        if (list->GetNode().Path() == path && !VisibleSubtree(list->GetNode()).empty()) {
            return list;
        }
    }
    return nullptr;
}

/// What a control offers besides a tap: a hold when something listens to its holding and it takes presses,
/// a drag when it takes drags for itself rather than for a list. A still display offers neither.
std::vector<std::string> GesturesOf(Node& node) {
    std::vector<std::string> offered;
    const auto* button = node.GetComponent<UIButton>();
    const auto* control = node.GetComponent<Control>();
    const bool isPressable = !control || control->Interactable();
    if (button && isPressable && (!button->OnHolding.Bound().empty() || button->OnHolding.HasSubscribers())) {
        offered.emplace_back("hold");
    }
    // A list's own drags, and its bar's, are the swipes; a slider's are the count walk's.
    auto* place = node.GetComponent<RectTransform>();
    const PointerEvent drag = DragEvent(place ? place->WorldRect().Center() : Vector2{}, DRAG_DISTANCE);
    bool drags = false;
    ForEachEnabled<DragHandler>(node, [&](const DragHandler& handler) {
        drags |= !dynamic_cast<const ScrollView*>(&handler) && !dynamic_cast<const Slider*>(&handler) &&
                 !dynamic_cast<const Scrollbar*>(&handler) && handler.WantsDrag(drag);
    });
    if (drags) {
        offered.emplace_back("drag");
    }
    return offered;
}

}  // namespace

void GestureWalk::Walk() {
    for (const ScreenRoute& route : screens.Screens()) {
        SwipeLists(route);
        MakeGestures(route);
    }
}

void GestureWalk::SwipeLists(const ScreenRoute& route) {
    if (!screens.Reopen(route)) {
        leftOut.push_back(fmt::format("{}: it did not open again", route.name));
        return;
    }
    std::vector<std::pair<std::string, Way>> found;
    for (const ScrollView* list : Node::FindComponents<ScrollView>()) {
        const std::string path = list->GetNode().Path();
        for (const Way way : {Way::DOWN, Way::ACROSS}) {
            if (IsLonger(*list, way) && !listsSeen.contains(fmt::format("{} {}", path, Named(way)))) {
                found.emplace_back(path, way);
            }
        }
    }
    for (const auto& [path, way] : found) {
        ScrollView* list = FindList(path);
        if (!list) {
            continue;
        }
        const std::optional<Vector2> start = PointOnARow(*list);
        if (!start) {
            // Behind a popup, or off the screen: the screen that shows it in front swipes it.
            continue;
        }
        listsSeen.insert(fmt::format("{} {}", path, Named(way)));
        ListVerdict verdict{route.name, fmt::format("{} ({})", path, Named(way))};
        while (Remaining(*list, way) > END_TOLERANCE && verdict.swipes < MOST_SWIPES) {
            const std::optional<Vector2> from = PointOnARow(*list);
            if (!from) {
                verdict.fault = "no row in reach to swipe on";
                break;
            }
            const Vector2 distance = SwipeTowardsTheEnd(*list, way);
            const Vector2 before = PositionOf(*list);
            SwipeFrom(world.GetDriver(), *from, distance);
            world.Settle();
            ++verdict.swipes;
            list = FindList(path);
            if (!list) {
                verdict.fault = "it went away under the swipe";
                break;
            }
            if (Distance(before, PositionOf(*list)) < MOVED_BY) {
                const Node* taker = DragTaker(*from, distance);
                verdict.fault =
                    fmt::format("a swipe that starts on its rows does not move it: {} takes the drag",
                                taker ? taker->Path() : "nothing");
                break;
            }
        }
        if (verdict.fault.empty() && Remaining(*list, way) > END_TOLERANCE) {
            // Every swipe moved it: a finger scrolls it, only its end lies further than the walk goes.
            leftOut.push_back(fmt::format("{}: {} scrolls, but its end lies {:.0f} beyond {} swipes",
                                          route.name, verdict.list, Remaining(*list, way), verdict.swipes));
            continue;
        }
        if (verdict.fault.empty() && !ShowsItsLastRow(*list, way)) {
            verdict.fault = "at its end, its last row is not in its frame";
        }
        lists.push_back(verdict);
    }
}

void GestureWalk::MakeGestures(const ScreenRoute& route) {
    if (!screens.Reopen(route)) {
        return;
    }
    std::vector<std::pair<std::string, std::string>> offered;
    for (Node* root : Node::Roots()) {
        for (Node* node : VisibleSubtree(*root)) {
            for (std::string& gesture : GesturesOf(*node)) {
                const std::string path = node->Path();
                if (ReachablePoint(*node) && gesturesSeen.insert(path + " " + gesture).second) {
                    offered.emplace_back(path, std::move(gesture));
                }
            }
        }
    }
    for (const auto& [path, gesture] : offered) {
        MakeGesture(route, path, gesture);
    }
}

void GestureWalk::MakeGesture(const ScreenRoute& route, const std::string& control,
                              const std::string& gesture) {
    if (!screens.Reopen(route)) {
        return;
    }
    const auto opened = LookAtScreen();
    world.Settle();
    const auto before = LookAtScreen();
    const auto restless = ScreenChanges(opened, before);
    const Node* node = FindReachable(control);
    const std::optional<Vector2> point = node ? ReachablePoint(*node) : std::nullopt;
    if (!point) {
        leftOut.push_back(
            fmt::format("{}: {} of {} out of reach on a fresh opening", route.name, gesture, control));
        return;
    }
    if (gesture == "hold") {
        HoldAt(world.GetDriver(), *point, HOLD_SECONDS);
    } else {
        SwipeFrom(world.GetDriver(), *point, DRAG_DISTANCE);
    }
    world.Settle();
    GestureVerdict verdict{route.name, control, gesture};
    verdict.seen = FirstChangeShown(before, LookAtScreen(), restless);
    gestures.push_back(verdict);
}

std::string GestureWalk::Summary() const {
    const auto stuck =
        std::ranges::count_if(lists, [](const ListVerdict& list) { return !list.fault.empty(); });
    const auto dead =
        std::ranges::count_if(gestures, [](const GestureVerdict& gesture) { return gesture.seen.empty(); });
    std::string summary = fmt::format(
        "gestures: {} lists longer than their frames swiped, {} of them short of their end; {} holds and "
        "drags "
        "made, {} of them showing nothing; left out: lists behind what is in front, and:",
        lists.size(), stuck, gestures.size(), dead);
    for (const std::string& reason : leftOut) {
        summary += "\n  " + reason;
    }
    return summary;
}

}  // namespace ember
