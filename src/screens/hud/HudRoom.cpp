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

}  // namespace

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
    const UIViewController* views = UIViewController::Find();
    if (!views || !views->ActiveInHierarchy()) {
        return std::nullopt;
    }
    const Rect shown = Canvas::SafeArea();
    Band tallest{shown.YMin(), shown.YMin()};
    float freeFrom = shown.YMin();
    for (const Band& words : WordBands(*views)) {
        if (words.bottom - freeFrom > tallest.Height()) {
            tallest = {freeFrom, words.bottom};
        }
        freeFrom = std::max(freeFrom, words.top);
    }
    if (shown.YMax() - freeFrom > tallest.Height()) {
        tallest = {freeFrom, shown.YMax()};
    }
    return tallest;
}

}  // namespace ember
