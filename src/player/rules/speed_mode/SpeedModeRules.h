#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The time for which the game runs faster, and how often it was started today. It drains by the fixed step
/// each frame, in any content, but only some contents run faster.
class SpeedModeRules : public Rules {
public:
    using Rules::Rules;

    void SetRemainSpeedModeTime(float remainSpeedModeTime);

    /// Once a frame. Marks nothing: the time left is saved with the next change of the record.
    void UpdateRemainSpeedModeTime();
    float GetRemainSpeedModeTime() const;

    void SetSpeedModePlayCount(int count);
    int GetSpeedModePlayCount() const;
    void InitSpeedModePlasyCount();

    /// Whether the stage being played may run faster.
    bool CanSpeedMode() const;

    /// The time scale to run at now.
    float GetGameSpeed() const;

    /// Uses a day: the season's number, and more with the special season pass.
    float GetSpeedModeMaxCount() const;
    /// Never below 0.
    float GetSpeedModeRemainCount() const;
    /// One use: the full time again, and the count and the new player's quest move on. The caller has shown
    /// the ad, or the player has the ad pass.
    void StartSpeedMode();
};

}  // namespace ember
