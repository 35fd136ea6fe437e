/*
 * Takes the records and services from the player state once, at construction.
 */
#include "player/rules/Rules.h"

#include "player/PlayerState.h"

namespace ember {

Rules::Rules(PlayerState& state) : state(state), records(state.Records()), services(state.Services()) {}

}  // namespace ember
