/*
 * Turns an emptied boss into its next wave instead of killing it. GetHurt works out the excess of
 * a blow and hands it to ChangeWave, which alternates SetNextLevel and GetMonsterHp until the
 * excess is spent or the limit is reached. WaveLevel, the level step and the knockback count carry
 * over from blow to blow, and StartWaves sets them for the first wave. In other content the boss
 * dies in the ordinary way.
 */
#include "battle/actors/GameMonsterWaves.h"

#include <algorithm>

#include "battle/actors/GameActor.h"
#include "battle/actors/GameMonsterStatusBar.h"
#include "battle/actors/GamePlayer.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"

namespace ember {
namespace {

constexpr double WHOLE_PERCENT = 100;

/// The row of that level; past the last row, the last one, so that the waves never run out of hit points.
const MonsterLevelInfoData* LevelRowOf(int monsterLevel) {
    const auto& table = TableManager::MonsterLevelInfoTable();
    if (const MonsterLevelInfoData* row = table.GetValue(monsterLevel)) {
        return row;
    }
    // The rows are not assumed to be sorted, so the highest level is searched for.
    const MonsterLevelInfoData* top = nullptr;
    for (const MonsterLevelInfoData& row : table.Values()) {
        if (!top || row.Level > top->Level) {
            top = &row;
        }
    }
    // With rows up to level 500, level 520 gets row 500. A gap below the top is not filled: there
    // the plain lookup decides.
    return top && top->Level < monsterLevel ? top : table.TryGetValue(monsterLevel);
}

}  // namespace

void GameMonsterWaves::StartWaves() {
    _knockbackCount = 0;
    WaveLevel = 1;
    _wavePerLevel = Rules().wavePerLevel;
}

// Changes the stored step as well as returning the level, so it is called once for each wave
// passed.
int GameMonsterWaves::SetNextLevel(int monsterLevel) {
    const WaveRules rules = Rules();
    // The zero test must come first, as a remainder by 0 is undefined. With a cycle of 5, waves 5,
    // 10 and 15 raise the step.
    const bool rises = rules.increaseCycle != 0 && WaveLevel % rules.increaseCycle == 0;
    const int step = rises ? rules.increaseLevel : 0;
    _wavePerLevel = std::min(_wavePerLevel + step, rules.maxIncreaseLevel);
    return monsterLevel + _wavePerLevel;
}

double GameMonsterWaves::GetMonsterHp(int monsterLevel) const {
    const MonsterInfoData* monster = TableManager::MonsterInfoTable().TryGetValue(MonsterId);
    const MonsterLevelInfoData* level = LevelRowOf(monsterLevel);
    if (!monster || !level) {
        return 0;
    }
    const WaveRules rules = Rules();
    double hp = monster->BaseHp * level->ModHp / WHOLE_PERCENT * HpFactor();
    // Growth is linear in the wave number: 2000 hit points at an hpRate of 0.01 become 2200 on
    // wave 10.
    if (WaveLevel >= rules.startIncreasingWave) {
        hp += hp * rules.hpRate * WaveLevel;
    }
    return hp;
}

void GameMonsterWaves::GetHurt(double damage) {
    if (damage == 0 || CurState == MonsterState::DIE) {
        return;
    }
    // Must be taken before CurHp is clamped: a blow of 1000 against 300 leaves 700 for the next
    // waves.
    const double overflow = damage > CurHp ? damage - CurHp : 0;
    CurHp = std::max(CurHp - damage, 0.0);
    EstimatedHp = std::min(EstimatedHp, CurHp);
    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(StageId);
    const ThemeInfoData* theme = stage ? TableManager::ThemeInfoTable().TryGetValue(stage->ThemeId) : nullptr;
    // Runs before the IsDead test below, so that a boss refilled by ChangeWave is not sent into
    // DIE.
    if (theme && theme->ThemeContentsType == WaveContents() && CurHp <= 0) {
        ChangeWave(overflow);
    }
    // The bar over the boss follows each hit, as the gauge at the top does.
    if (StatusBar) {
        StatusBar->HpBar->SetGaugeBar(CurHp, MaxHp);
    }
    if (IsDead()) {
        SetState(MonsterState::DIE);
    } else if (!IsGroggy() && CurState == MonsterState::IDLE) {
        // Only an idle boss flinches; an attack in progress is not broken off.
        SetState(MonsterState::HURT);
    }
    if (!IsDead() && Actor) {
        Actor->GetHurt(true);
    }
    // The score takes the whole blow, including the part that ran over into later waves.
    SetScore(damage);
    CountHit();
}

// With waves of 1000, a calculateCount of 3 and an excess of 2500, two waves are cleared and the
// third starts at 500.
void GameMonsterWaves::ChangeWave(double overflow) {
    const WaveRules rules = Rules();
    // Comes before WaveLevel is raised, because the cycle test looks at the wave just emptied.
    int level = SetNextLevel(MonsterLevel);
    double hp = 0;
    for (int cleared = 0;; ++cleared) {
        ++WaveLevel;
        ++_knockbackCount;
        hp = GetMonsterHp(level);
        if (cleared >= rules.calculateCount) {
            break;
        }
        const double rest = overflow - hp;
        if (rest <= 0) {
            break;
        }
        level = SetNextLevel(level);
        overflow = rest;
    }
    // With a fixed level the raised levels serve only this blow's hit points, and the next blow
    // starts again from the same MonsterLevel.
    if (!rules.isFixedMonsterLevel) {
        MonsterLevel = level;
    }
    // Damage beyond the limit of waves is lost: the last wave starts full.
    const double left = hp - overflow;
    SetBossHp(left > 0 ? left : hp);
    // Counts waves, not blows, so a blow that clears several brings at most one knockback.
    if (_knockbackCount >= rules.knockbackCount && rules.isKnockback) {
        _knockbackCount = 0;
        Fighter().StartKnockBack(rules.knockbackPower, true);
    }
}

}  // namespace ember
