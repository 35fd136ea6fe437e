#pragma once

#include <cstdint>

namespace ember {

class GameMonster;
enum class ThemeContentsType;

/// The big monster gauge of the raid-style fights, one form for each content.
namespace BossRaidGauge {

bool IsRaidStyleContents(ThemeContentsType type);

void Init(ThemeContentsType type, int64_t bossId, GameMonster* monster, double curHp, double maxHp);
void Set(ThemeContentsType type, double curHp, double maxHp);
void Fill(float delay, float time, float ratio);
void ShowEffect();
void Shake(float power, float time, int shakeCount);

}  // namespace BossRaidGauge
}  // namespace ember
