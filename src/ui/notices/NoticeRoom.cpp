/*
 * Finds where a notice fits beside the top popup, trying above it first and below it second,
 * between the foot of the safe area and the bars. Each call measures the popup afresh, so an
 * answer holds only while popup and bars stay put.
 */
#include "ui/notices/NoticeRoom.h"

#include <algorithm>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/ports/HudRoom.h"

namespace ember {

namespace {

/// Between the popup and the notice.
constexpr float POPUP_GAP = 20;

const UIManagedPanel* TopPopup() {
    const UIPanelStackManager* stack = UIPanelStackManager::Find();
    const UIManagedPanel* top = stack ? stack->GetLastPanel() : nullptr;
    if (!top || top->Type != PanelType::Popup || !top->ActiveInHierarchy()) {
        return nullptr;
    }
    return top;
}

std::optional<float> FootAbove(const Rect& popup, float height) {
    // A popup from 200 to 800 puts a notice of 120 at 820 to 940, which a ceiling of 1000 allows
    // and one of 900 refuses.
    const float above = popup.YMax() + POPUP_GAP;
    if (above + height <= CeilingOfNotices()) {
        return above;
    }
    return std::nullopt;
}

std::optional<float> FootBelow(const Rect& popup, float height) {
    const float below = popup.YMin() - POPUP_GAP - height;
    if (below >= Canvas::SafeArea().YMin()) {
        return below;
    }
    return std::nullopt;
}

}  // namespace

float CeilingOfNotices() {
    const float screenTop = Canvas::SafeArea().YMax();
    return std::min(screenTop, FootOfTheBarsOnTop().value_or(screenTop));
}

std::optional<float> FootBesideTopPopup(float height) {
    const UIManagedPanel* top = TopPopup();
    if (!top) {
        return std::nullopt;
    }
    const Rect popup = RectTransform::Of(top->GetNode()).WorldRect();
    if (const std::optional<float> above = FootAbove(popup, height)) {
        return above;
    }
    return FootBelow(popup, height);
}

std::optional<float> StripFootBesideTopPopup(float height) {
    const UIManagedPanel* top = TopPopup();
    if (!top) {
        return std::nullopt;
    }
    const Rect popup = RectTransform::Of(top->GetNode()).WorldRect();
    // Tested with the tallest height, as UINoticeManager does when it places the stack, so that
    // both agree on the notices' side.
    const bool noticesAbove = FootAbove(popup, TALLEST_NOTICE).has_value();
    const std::optional<float> free = noticesAbove ? FootBelow(popup, height) : FootAbove(popup, height);
    // With no room on the free side, the strip falls back to the notices' own order of sides.
    return free ? free : FootBesideTopPopup(height);
}

}  // namespace ember
