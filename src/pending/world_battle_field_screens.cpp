/*
 * Takes the calls that would close a world battle field fight, fill its monster area and popups,
 * or open its panel on the battle HUD. Each returns at once, changes no state and keeps none of
 * its arguments.
 */
#include "battle/ports/BattleHud.h"
#include "player/ports/WorldBattleFieldScreens.h"
#include "screens/battle_field/UIBattleFieldResultPopup.h"
#include "screens/battle_field/UIBattleFieldRewardInfoPopup.h"
#include "screens/battle_field/ViewBattleFieldWorld.h"
#include "screens/world_battle_field/WorldBattleFieldScreens.h"

namespace ember::WorldBattleFieldScreens {

void CloseWorldBattleFieldFight() {}

}  // namespace ember::WorldBattleFieldScreens

namespace ember {

void ViewBattleFieldMonsterArea::CreateMonster(
    const std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache>& /*cache*/) {}

void ViewBattleFieldMonsterArea::SetRewardImage(
    const std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache>& /*cache*/) {}

void UIBattleFieldRewardInfoPopup::SetUI(
    const std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache>& /*cache*/) {}

// Neither score, the attack time nor the cache is read, so a null cache is harmless in this call.
void UIBattleFieldResultPopup::SetUI(
    int64_t /*stageId*/, double /*score*/, int /*attackTime*/,
    const std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache>& /*cache*/,
    double /*bonusScore*/) {}

// Both flags are ignored: asking to open and asking to close have the same result.
void BattleHud::OpenWorldBattleFieldPanel(bool /*isOpen*/, bool /*isDetail*/) {}

}  // namespace ember
