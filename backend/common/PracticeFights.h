#pragma once

#include <vector>

#include "backend/framework/Context.h"

/// The practice fights, which the game fights on its own against another player's profile: the server
/// never sees them, only the profiles that the players opened, from which such a fight starts.
namespace ember::backend::PracticeFights {

/// The content id of the profile's view, which a practice fight's load shares.
constexpr int PROFILE_CONTENT = -1;

/// Notes that the character opened the opponent's profile, as a practice fight against it needs.
void NoteProfileOpened(Context& context, int characterId, int opponentId);

/// The characters whose profiles the character opened lately: those it may have fought in practice.
std::vector<int> RecentOpponents(Context& context, int characterId);

}  // namespace ember::backend::PracticeFights
