/*
 * Forwards requests to the boss banner and the raid gauge found in the scene. WithWidget looks the
 * widget up for each call and keeps nothing, so no pointer outlives a change of scene. Init and
 * Set choose the gauge's method by the contents type, which the caller therefore passes each time;
 * filling, the effect and shaking do not depend on it.
 */
#include "battle/GameManager.h"
#include "battle/actors/GameMonster.h"
#include "battle/ports/BattleHud.h"
#include "engine/scene/Node.h"
#include "screens/hud/BossRaidGauge.h"
#include "screens/hud/UIBossRaidGaugeBar.h"
#include "screens/hud/UIBossStart.h"
#include "tables/types/ThemeContentsType.h"

// The boss's banner and its big gauge, as the fight and the game panel ask for them. A scene without them, as
// a fight with no drawing, shows nothing.

namespace ember {
namespace {

template <class Widget, class Call>
void WithWidget(Call call) {
    // Inactive nodes are searched too, so a banner or gauge that is still hidden can be reached.
    // When several exist, the first one found gets the call. The call ends before WithWidget
    // returns, so the lambdas may capture arguments by reference.
    const std::vector<Widget*> found = Node::FindComponents<Widget>(Inactive::INCLUDE);
    if (!found.empty()) {
        call(*found.front());
    }
}

}  // namespace

namespace BattleHud {

void ShowBossStart(int64_t monsterId) {
    WithWidget<UIBossStart>([&](UIBossStart& banner) { banner.Show(monsterId); });
}

void HideBossBanner() {
    WithWidget<UIBossStart>([](UIBossStart& banner) { banner.Hide(); });
}

}  // namespace BattleHud

namespace BossRaidGauge {

void Init(ThemeContentsType type, int64_t bossId, GameMonster* monster, double curHp, double maxHp) {
    WithWidget<UIBossRaidGaugeBar>([&](UIBossRaidGaugeBar& gauge) {
        switch (type) {
            case ThemeContentsType::BOSS_RAID:
                // The boss raid's form takes no monster, so the pointer is dropped here; the other
                // three forms receive it as it came, null included.
                gauge.Init(bossId, curHp, maxHp);
                break;
            case ThemeContentsType::GUILDBOSS_RAID:
                gauge.Init(bossId, monster, curHp, maxHp);
                break;
            case ThemeContentsType::BattleField:
                gauge.InitBattleField(bossId, monster, curHp, maxHp);
                break;
            case ThemeContentsType::EVENT_DUNGEON:
                gauge.InitEventDungeon(bossId, monster, curHp, maxHp);
                break;
            // Any other type leaves the gauge as it was.
            default:
                break;
        }
    });
}

void Set(ThemeContentsType type, double curHp, double maxHp) {
    WithWidget<UIBossRaidGaugeBar>([&](UIBossRaidGaugeBar& gauge) {
        // The type has to be the one given to Init, as nothing here remembers it: a gauge set up
        // by InitBattleField is updated by SetBattleFieldUI.
        switch (type) {
            case ThemeContentsType::BOSS_RAID:
                gauge.SetUI(curHp, maxHp);
                break;
            case ThemeContentsType::GUILDBOSS_RAID:
                gauge.SetGuildBossUI(curHp, maxHp);
                break;
            case ThemeContentsType::BattleField:
                gauge.SetBattleFieldUI(curHp, maxHp);
                break;
            case ThemeContentsType::EVENT_DUNGEON:
                gauge.SetEventDungeonUI(curHp, maxHp);
                break;
            default:
                break;
        }
    });
}

void Fill(float delay, float time, float ratio) {
    WithWidget<UIBossRaidGaugeBar>([&](UIBossRaidGaugeBar& gauge) { gauge.FillGauge(delay, time, ratio); });
}

void ShowEffect() {
    WithWidget<UIBossRaidGaugeBar>([](UIBossRaidGaugeBar& gauge) { gauge.ShowEffect(); });
}

void Shake(float power, float time, int shakeCount) {
    WithWidget<UIBossRaidGaugeBar>([&](UIBossRaidGaugeBar& gauge) { gauge.Shake(power, time, shakeCount); });
}

}  // namespace BossRaidGauge
}  // namespace ember
