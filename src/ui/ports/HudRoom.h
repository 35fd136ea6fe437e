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

/// The tallest band across the screen that holds none of the display's words, above the open view, whose
/// rows are the player's: below the top bars over the fight, or between the display's words over an open
/// view. None while no display is shown.
std::optional<Band> FreeBandOfHud();

/// The band over a tab's open view, from its top to the foot of the status bar above the fight; none while
/// no view is open.
std::optional<Band> RoomOverTheOpenView();

/// The foot of the bars that lie over the top of the panels, the popup's status bar and the top bar, where
/// they show, in world units: what stands at the top of the screen stands below it. None while neither
/// shows.
std::optional<float> FootOfTheBarsOnTop();

}  // namespace ember
