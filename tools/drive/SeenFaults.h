#pragma once

#include <string>
#include <vector>

namespace ember {

/// Adds what a player sees wrong on the screen as it stands: text cut by a mask or the screen's edge, text
/// over text or over a picture that is not its own, and a picture over a text or a control that is left in
/// part. Deliberate overlays, composed pieces and layers in front are let be.
void AddSeenFaults(std::vector<std::string>& faults);

}  // namespace ember
