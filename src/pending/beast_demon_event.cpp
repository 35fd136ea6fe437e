/*
 * Finishes at once without creating an event or changing state.
 */
#include "player/models/beast_demon_event/BeastDemonEvent.h"

namespace ember::Player::BeastDemonEvent {

Task<> CreateEvent() {
    co_return;
}

}  // namespace ember::Player::BeastDemonEvent
