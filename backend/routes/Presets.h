#pragma once

#include "backend/framework/Context.h"

/// The loadout presets. The current preset's demon and transport settings name the companions that the
/// character wears, so a change of either is a change of what is worn.
namespace ember::backend::Presets {

/// The companions that the settings name, by the column of each.
enum class Companion {
    Soul,
    Wing,
    Ego,
    Carriage
};

/// Writes a companion that was worn or taken off into the current preset's setting; -1 for none.
void SetCurrent(Context& context, int characterId, Companion kind, int id);

/// The same for the beast demon, by its own id; -1 for none.
void SetCurrentBeastDemon(Context& context, int characterId, int beastDemonId, int beastDemonPkId);

}  // namespace ember::backend::Presets
