/*
 * Ignores each gauge call and keeps no state, so neither their order nor the monster pointer
 * matters here.
 */
#include "screens/hud/BossRaidGauge.h"

namespace ember::BossRaidGauge {

void Init(ThemeContentsType, int64_t, GameMonster*, double, double) {}

void Set(ThemeContentsType, double, double) {}

void Fill(float, float, float) {}

void ShowEffect() {}

void Shake(float, float, int) {}

}  // namespace ember::BossRaidGauge
