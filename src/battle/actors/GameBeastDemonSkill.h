#pragma once

namespace ember {

/// What the beast demon companion lends: fixed damage carried to the landing, and a barrier.
class GameBeastDemonSkill {
public:
    double FIXED_DMG = 0;
    double BeastDemonBarrier = 0;
};

}  // namespace ember
