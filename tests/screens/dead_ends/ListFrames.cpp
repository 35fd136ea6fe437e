#include "tests/screens/dead_ends/ListFrames.h"

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "tools/drive/Reach.h"

namespace ember {
namespace {

/// How far past its frame a list's content must run to count as longer than it, in canvas units: less is
/// the play of a layout's rounding.
constexpr float LONGER_BY = 4;

}  // namespace

const char* Named(Way way) {
    return way == Way::DOWN ? "down" : "across";
}

Rect FrameOf(const ScrollView& list) {
    return UnmaskedRect(list.GetNode()).Intersection(CanvasRect());
}

float Remaining(const ScrollView& list, Way way) {
    const Rect frame = list.Viewport().WorldRect();
    const Rect content = list.Content().WorldRect();
    return way == Way::DOWN ? frame.YMin() - content.YMin() : content.XMax() - frame.XMax();
}

bool IsLonger(const ScrollView& list, Way way) {
    const Rect frame = list.Viewport().WorldRect();
    const Rect content = list.Content().WorldRect();
    const bool scrolls = way == Way::DOWN ? list.IsVertical() : list.IsHorizontal();
    const float excess = way == Way::DOWN ? content.height - frame.height : content.width - frame.width;
    return scrolls && excess > LONGER_BY;
}

}  // namespace ember
