#pragma once

#include <cstdint>
#include <string>

#include "battle/actors/GamePlayer.h"

namespace ember {

/// Registers one state object for each of the demon's states.
void RegisterPlayerStates(FiniteStateMachine<GamePlayer, GamePlayer::PlayerState>& machine);

/// The clip of a skill's row; "attack_1" when the row has none.
std::string SkillAnimationName(int64_t skillId);

}  // namespace ember
