#pragma once

namespace ember::RaidSurrender {

/// On a boss raid, giving up waits for the first damaging hit, which this reports by notice when missing.
bool HasRaidBossTakenDamage();

/// The battle field freezes and asks, showing the score; giving up there surrenders.
void ConfirmBattleFieldSurrender();

}  // namespace ember::RaidSurrender
