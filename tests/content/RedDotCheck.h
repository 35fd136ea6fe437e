#pragma once

#include <vector>

#include "tests/content/Content.h"
#include "ui/red_dots/ReddotType.h"

namespace ember {

class ReddotTree;

/// Red dots that a template starts switched off and gives a type that the red-dot manager switches: the
/// manager follows only active dots, so such a dot is never seen.
Faults CheckRedDots(const Content& content);

/// What the game lights and the screens can show of it.
struct LitRedDots {
    const ReddotTree& tree;
    /// The types that a condition lights.
    std::vector<ReddotType> lit;
    /// The types that screens give their dots in code, from their rows.
    std::vector<ReddotType> givenByCode;
};

/// Red dots that the game lights while no dot of any screen carries their type or a type above them in the
/// tree: the player never learns of them.
Faults CheckUnshownRedDots(const Content& content, const LitRedDots& dots);

}  // namespace ember
