#include "ui/notices/NoticeRoom.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

/// Between the popup and the notice.
constexpr float POPUP_GAP = 20;

}  // namespace

std::optional<float> FootBesideTopPopup(float height) {
    const UIPanelStackManager* stack = UIPanelStackManager::Find();
    const UIManagedPanel* top = stack ? stack->GetLastPanel() : nullptr;
    if (!top || top->Type != PanelType::Popup || !top->ActiveInHierarchy()) {
        return std::nullopt;
    }

    const Rect popup = RectTransform::Of(top->GetNode()).WorldRect();
    const Rect shown = Canvas::SafeArea();
    if (const float above = popup.YMax() + POPUP_GAP; above + height <= shown.YMax()) {
        return above;
    }
    if (const float below = popup.YMin() - POPUP_GAP - height; below >= shown.YMin()) {
        return below;
    }
    return std::nullopt;
}

}  // namespace ember
