#include "engine/async/Task.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/world_battle_field/UIWorldBattleFieldRankingListPopup.h"
#include "ui/panels/UIManagedPanel.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

using Player::WorldBattleField;

/// The first region's first monster of the player's group, as its detail would enter it, then its ranking.
Task<> OpenFirstMonsterRanking(bool boss) {
    co_await WorldBattleField::AsyncGetWorldBattleFieldStatus();
    const int group = WorldBattleField::Status().GroupId();
    co_await WorldBattleField::GetRegionDetailAndMonsterRankings(group, 0);
    for (const std::shared_ptr<WorldBattleField::WorldBattleFieldMonsterCache>& monster :
         *WorldBattleField::ListBattleFieldMonsters) {
        if (monster->IsBoss() == boss) {
            *WorldBattleField::CurrentMonsterCache = monster;
            break;
        }
    }
    if (const Ref<UIWorldBattleFieldRankingListPopup> popup =
            UIManagedPanel::Get<UIWorldBattleFieldRankingListPopup>()) {
        PushPanel(*popup);
    }
}

}  // namespace

/// A world monster's ranking over the local backend: `show WorldBattleFieldRankingGallery` on the main scene.
class WorldBattleFieldRankingGallery : public Component {
private:
    void OnEnable() override { (void)OpenFirstMonsterRanking(false); }
};

/// A world boss's troop ranking: `show WorldBattleFieldBossRankingGallery` on the main scene.
class WorldBattleFieldBossRankingGallery : public Component {
private:
    void OnEnable() override { (void)OpenFirstMonsterRanking(true); }
};

REGISTER_COMPONENT(WorldBattleFieldRankingGallery);
REGISTER_COMPONENT(WorldBattleFieldBossRankingGallery);

}  // namespace ember
