#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// The character's forms: the promotion ranks, then the special appearances.
NAMED_ENUM(PromotionType,
    NONE = 0,
    RED1 = 1,
    RED2 = 2,
    RED3 = 3,
    RED4 = 4,
    RED5 = 5,
    RED6 = 6,
    RED7 = 7,
    RED8 = 8,
    RED9 = 9,
    RED10 = 10,
    RED11 = 11,
    RED12 = 12,
    BERSERKER = 13,
    ONI = 14,
    SUCCUBUS = 15,
    FUNNYDEMON = 16,
    FOGDANCE = 17,
    DRAGONTRAINER = 18,
    GOLDENLION = 19,
    DARKDRAGON = 20,
    WHITEDRAGON = 21,
    NEONPHANTOM = 22,
    BLACKDANCE = 23,
    QUEENOFSANDSTORM = 24,
    IMMORTALFLAMELORD = 25,
    ETERNALGREATTREE = 26,
    BLACK_MAGICIAN = 27,
    FISHING_MASTER = 28,
    LYCAN = 29,
    PUMPKIN_MAN = 30,
    POISON_WORM = 31);

}  // namespace ember
