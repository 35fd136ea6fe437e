#pragma once

namespace ember {

/// What a raid carries off one stock: the base load of the invasion constants, raised by the raider's carry
/// abilities and its reward bonus, and never more than the town holds. Single precision, as the preview
/// shows it.
struct InvadeCarry {
    /// The load of the invasion constants.
    int invadeWeight = 0;
    /// The currency's weight; a weightless one carries nothing.
    float weight = 0;
    /// The raider's flat and percent carry abilities.
    float weightUp = 0;
    float weightUpPercent = 0;
    /// The invasion season pass's reward buff, a fraction; 0 without the pass.
    float passRewardBuff = 0;
    /// The raider's reward ability, in percent.
    float rewardUpPercent = 0;
    int targetStock = 0;

    /// Without any ability or bonus.
    int BaseAmount() const;
    int ExpectedAmount() const;
};

}  // namespace ember
