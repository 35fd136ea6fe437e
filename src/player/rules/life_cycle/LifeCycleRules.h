#pragma once

#include "player/rules/Rules.h"

namespace ember {

struct PresetTabs;

/// How a state comes into being: a new player's records, and the preparation of loaded ones for play. This
/// fixes only the order; the steps belong to their features.
class LifeCycleRules : public Rules {
public:
    using Rules::Rules;

    /// Where a new player's adventure begins.
    static constexpr int64_t FIRST_STAGE_ID = 10010010;

    /// Replaces every record with that of a new player.
    void MakeNewData(const std::string& authKey);

    /// Builds the stats from the records. For the player who is playing it first repairs them and catches up
    /// on the time away, and then starts the timers. The tables and the server's time must be there.
    void InitUserData();

    /// The player has left play: the timers stop, so that nothing more counts for the account or asks for its
    /// screens.
    void EndPlay();

    /// What every start does to the loaded records before the main scene: the last doll's collection catches
    /// up once, and a player below the level limit has every skill on automatic use.
    void PrepareForMainScene();

    /// Takes up the training missions, unless one is under way.
    void InitTrainingMission();

    void InitMystericPower();

private:
    // A snapshot is taken as it was stored, with its own tabs, and no time passes for it.
    bool IsPlayed() const { return !services.IsSnapshot(); }

    void InitPlayedState();
    void InitSnapshot();

    void ApplyPresetTabs();
    void ApplyTabs(const PresetTabs& tabs);
    void InitProgress();
    void InitPossessions();
    void InitPrompts();
    void InitOffers();
};

}  // namespace ember
