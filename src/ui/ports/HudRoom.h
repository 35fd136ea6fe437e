#pragma once

#include <optional>

// What the notices ask of the main screen's display, so that they stand where none of its words are.

namespace ember {

/// A band across the screen, in world units.
struct Band {
    float bottom = 0;
    float top = 0;

    float Height() const { return top - bottom; }
};

/// The tallest band across the screen that holds none of the display's words, the views under it aside:
/// below the top bars over the fight, or below the whole display over an open view. None while no display
/// is shown.
std::optional<Band> FreeBandOfHud();

/// The foot of the bars that lie over the top of the panels, the popup's status bar and the top bar, where
/// they show, in world units: what stands at the top of the screen stands below it. None while neither
/// shows.
std::optional<float> FootOfTheBarsOnTop();

}  // namespace ember
