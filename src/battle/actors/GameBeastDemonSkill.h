#pragma once

namespace ember {

class GamePlayer;

/// What the beast demon companion lends: fixed damage carried to the landing, and a barrier.
class GameBeastDemonSkill {
public:
    bool HasEquipped() const;
    void Show(GamePlayer& owner);
    void Hide();
    void UseBeastDemonSkill(GamePlayer& owner, bool isPvp);

    double FIXED_DMG = 0;
    float ATK_SPEED = 0;        // Added to the attack speed before the companions' shares.
    float TOTAL_ATK_SPEED = 0;  // A share added to the attack speed.
    double BeastDemonBarrier = 0;
};

}  // namespace ember
