#pragma once

#include <optional>

#include "engine/base/DateTime.h"
#include "engine/base/Resettable.h"
#include "engine/scene/Routine.h"

// How the battle field and the world battle field read their day's status again when the day turns.

namespace ember::Player {

/// The moment at which the status is to be read again; none once it was read for, or when there is none to
/// come, so that no answer is asked for twice.
using PendingStatusRead = Resettable<std::optional<DateTime>>;

/// Reads the status with `read` once `pending` has passed, as a login does, whatever screen is open. It looks
/// every real second, so that a paused fight does not hold it back. `pending` is a static of the model.
Routine ReadStatusOncePassed(PendingStatusRead* pending, void (*read)());

}  // namespace ember::Player
