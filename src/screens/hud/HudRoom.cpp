#include "ui/ports/HudRoom.h"

#include <algorithm>
#include <vector>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/hud/UITopStatusBar.h"
#include "screens/hud/UIViewController.h"
#include "screens/top_bar/UITopBar.h"

namespace ember {

namespace {

/// The bands across the screen that the display's words take: a text with nothing to read takes none, nor
/// do the words of the tabs' views, which are not the display's.
std::vector<Band> WordBands(const UIViewController& views) {
    std::vector<Band> bands;
    const Node& viewHolder = views.ViewHolderNode();
    for (const Text* text : views.GetNode().GetComponentsInChildren<Text>()) {
        if (text->GetText().empty() || text->GetNode().IsChildOf(&viewHolder)) {
            continue;
        }
        const Rect place = RectTransform::Of(text->GetNode()).WorldRect();
        if (!place.IsEmpty()) {
            bands.push_back({place.YMin(), place.YMax()});
        }
    }
    std::ranges::sort(bands, {}, &Band::bottom);
    return bands;
}

/// Where a bar over the panels ends below, as it is shown now.
std::optional<float> FootOf(Node* bar) {
    if (!bar || !bar->ActiveInHierarchy()) {
        return std::nullopt;
    }
    return RectTransform::Of(*bar).WorldRect().YMin();
}

bool IsAViewOpen(const UIViewController& views) {
    return std::ranges::any_of(views.ViewHolderNode().ChildrenView(),
                               [](const Node* view) { return view->ActiveInHierarchy(); });
}

/// The top of the open view, below which the rows are the player's; none while no view is open.
std::optional<float> TopOfTheOpenView(const UIViewController& views) {
    if (!IsAViewOpen(views)) {
        return std::nullopt;
    }
    return views.ViewHolderNode().GetComponent<RectTransform>()->WorldRect().YMax();
}

const UIViewController* ShownViews() {
    const UIViewController* views = UIViewController::Find();
    return views && views->ActiveInHierarchy() ? views : nullptr;
}

}  // namespace

std::optional<Band> RoomOverTheOpenView() {
    const UIViewController* views = ShownViews();
    const std::optional<float> viewTop = views ? TopOfTheOpenView(*views) : std::nullopt;
    if (!viewTop) {
        return std::nullopt;
    }
    const UIGamePanel* hud = UIGamePanel::Find();
    const std::optional<float> barFoot = FootOf(hud ? &hud->GetTopStatusBar().GetNode() : nullptr);
    return Band{*viewTop, barFoot.value_or(Canvas::SafeArea().YMax())};
}

std::optional<float> FootOfTheBarsOnTop() {
    std::optional<float> foot;
    const auto lowest = [&foot](std::optional<float> barFoot) {
        if (barFoot && (!foot || *barFoot < *foot)) {
            foot = barFoot;
        }
    };
    if (UIGamePanel* hud = UIGamePanel::Find()) {
        lowest(FootOf(&hud->PopupTopStatusBar().GetNode()));
    }
    if (UITopBar* topBar = UITopBar::Find()) {
        lowest(FootOf(topBar->ShownBar()));
    }
    return foot;
}

std::optional<Band> FreeBandOfHud() {
    const UIViewController* views = ShownViews();
    if (!views) {
        return std::nullopt;
    }
    const Rect shown = Canvas::SafeArea();
    // An open view's rows are no free room, though its words are not the display's.
    const float freeFrom = std::max(shown.YMin(), TopOfTheOpenView(*views).value_or(shown.YMin()));
    Band tallest{freeFrom, freeFrom};
    float bandFoot = freeFrom;
    for (const Band& words : WordBands(*views)) {
        if (words.bottom - bandFoot > tallest.Height()) {
            tallest = {bandFoot, words.bottom};
        }
        bandFoot = std::max(bandFoot, words.top);
    }
    if (shown.YMax() - bandFoot > tallest.Height()) {
        tallest = {bandFoot, shown.YMax()};
    }
    return tallest;
}

}  // namespace ember
