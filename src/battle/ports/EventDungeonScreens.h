#pragma once

#include <optional>

// What the event dungeon's fight asks of the summon event's screens.

namespace ember::EventDungeonScreens {

/// Opens `UISummonEventPanel` on the event's dungeon page, in the panel's current time zone.
void OpenSummonEventDungeonPage(int eventId);

/// The id of the event's run among the summon event list's active events; none while it is not listed.
std::optional<int> ActiveSummonEventRunId(int eventId);

}  // namespace ember::EventDungeonScreens
