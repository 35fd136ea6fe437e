#pragma once

#include "backend/framework/Context.h"

/// The looks that a character's soul, wing and ego show.
namespace ember::backend::CharacterLooks {

/// A look id below -1 shows the equipped companion's own look, which is what a new character has.
struct DemonLooks {
    int soulId = -2;
    int wingId = -2;
    int egoId = -2;
};

DemonLooks Of(Context& context, int characterId);

}  // namespace ember::backend::CharacterLooks
