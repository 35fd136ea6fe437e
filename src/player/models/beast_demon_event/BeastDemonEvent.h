#pragma once

#include "engine/async/Task.h"

namespace ember::Player::BeastDemonEvent {

/// Starts the event's server record, once its content has opened.
Task<> CreateEvent();

}  // namespace ember::Player::BeastDemonEvent
