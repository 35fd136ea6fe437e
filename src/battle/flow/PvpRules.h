#pragma once

namespace ember::PvpRules {

/// The loser's chance in percent to rise again: its own chance, less what the winner's reduction keeps after
/// the loser's resistance, halved for each revival it already had.
double ResurrectionChance(double chance, double winnerReduction, double loserResistance,
                          int resurrectionCount);

/// The share of its maximum hit points that a risen fighter regains, lowered by the winner's reduction.
float ResurrectionHpRatio(float winnerHpReduction);

}  // namespace ember::PvpRules
