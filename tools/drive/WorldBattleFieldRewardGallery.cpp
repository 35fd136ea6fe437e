#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/world_battle_field/UIWorldBattleFieldRewardInfoPopup.h"
#include "screens/world_battle_field/UIWorldBattleFieldShockTroopRewardInfoPopup.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace {

/// The shipped table's first kind is a monster of the first region, its fourth that region's boss.
constexpr int MONSTER_KIND = 0;
constexpr int BOSS_KIND = 3;

std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache> Monster(int kind) {
    vantel::WorldBattleFieldMonsterDto monster;
    monster.monsterId = kind;
    return Player::WorldBattleField::WorldBattleFieldMonsterCache::Of(monster, std::nullopt);
}

}  // namespace

/// Opens a world monster's reward table: `show WorldBattleFieldRewardGallery` on the main scene.
class WorldBattleFieldRewardGallery : public Component {
private:
    void OnEnable() override {
        if (const Ref<UIWorldBattleFieldRewardInfoPopup> popup =
                UIManagedPanel::Get<UIWorldBattleFieldRewardInfoPopup>()) {
            popup->Open(Monster(MONSTER_KIND));
        }
    }
};

/// Opens a world boss's reward table: `show WorldBattleFieldBossRewardGallery` on the main scene.
class WorldBattleFieldBossRewardGallery : public Component {
private:
    void OnEnable() override {
        if (const Ref<UIWorldBattleFieldShockTroopRewardInfoPopup> popup =
                UIManagedPanel::Get<UIWorldBattleFieldShockTroopRewardInfoPopup>()) {
            popup->Open(Monster(BOSS_KIND));
        }
    }
};

REGISTER_COMPONENT(WorldBattleFieldRewardGallery);
REGISTER_COMPONENT(WorldBattleFieldBossRewardGallery);

}  // namespace ember
