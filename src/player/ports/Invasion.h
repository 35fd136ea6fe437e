#pragma once

namespace ember {

/// The demon town's defence fight against an invader that the server has started.
struct DemonTownInvadeDefenseBattleStatus {
    static constexpr float FULL_HP_RATIO = 100;

    int invaderDebuffCount = 0;
    float invaderHpRatio = FULL_HP_RATIO;  // Percent of the invader's maximum.
    /// The invader's season pass adds its damage bonus.
    bool isInvaderActivePass = false;
};

/// `Player.Invade.DemonTownInvadeDefenseBattleStatus`: no debuffs and a whole invader without a defence
/// fight.
const DemonTownInvadeDefenseBattleStatus& InvadeDefenseBattleStatus();

/// The `seasonId` of the invasion model's `WorldInvadeSeasonStatusCache`: negative between seasons.
int GetWorldInvadeSeasonId();

}  // namespace ember
