#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/world_battle_field/WorldBattleFieldScreens.h"

namespace ember::Player {

bool WorldBattleField::IsWorldBattleField() {
    return false;
}

std::shared_ptr<WorldBattleField::WorldBattleFieldMonsterCache> WorldBattleField::CurrentMonsterCache() {
    return nullptr;
}

bool WorldBattleField::WorldBattleFieldMonsterCache::IsBoss() const {
    return false;
}

}  // namespace ember::Player

#include "battle/ports/BattleHud.h"
#include "screens/battle_field/UIBattleFieldResultPopup.h"
#include "screens/battle_field/UIBattleFieldRewardInfoPopup.h"
#include "screens/battle_field/ViewBattleFieldWorld.h"

namespace ember {

void ViewBattleFieldMonsterArea::CreateMonster(
    const std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache>& /*cache*/) {}

void ViewBattleFieldMonsterArea::SetRewardImage(
    const std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache>& /*cache*/) {}

void UIBattleFieldRewardInfoPopup::SetUI(
    const std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache>& /*cache*/) {}

void UIBattleFieldResultPopup::SetUI(
    int64_t /*stageId*/, double /*score*/, int /*attackTime*/,
    const std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache>& /*cache*/,
    double /*bonusScore*/) {}

void BattleHud::OpenWorldBattleFieldPanel(bool /*isOpen*/, bool /*isDetail*/) {}

}  // namespace ember

namespace ember::Player {

Task<> WorldBattleField::AsyncGetWorldBattleFieldStatus() {
    co_return;
}

const WorldBattleField::StatusCache& WorldBattleField::LastStatusCache() {
    static const StatusCache NONE;
    return NONE;
}

Task<> WorldBattleField::AsyncWorldBattleFieldRewardReceive() {
    co_return;
}

bool WorldBattleField::StatusCache::CanOpenUi() const {
    return false;
}

bool WorldBattleField::StatusCache::IsCalculate() const {
    return false;
}

bool WorldBattleField::StatusCache::CanReceiveReward() const {
    return false;
}

int WorldBattleField::StatusCache::LeftCount() const {
    return 0;
}

int WorldBattleField::StatusCache::MaxCount() const {
    return 0;
}

int WorldBattleField::StatusCache::DailyPlayableSeconds() const {
    return 0;
}

int WorldBattleField::StatusCache::GroupId() const {
    return -1;
}

const std::vector<int>& WorldBattleField::StatusCache::GroupServers() const {
    static const std::vector<int> NONE;
    return NONE;
}

TimeSpan WorldBattleField::StatusCache::LeftTimeUntilReset() const {
    return TimeSpan::FromSeconds(-1);
}

}  // namespace ember::Player

namespace ember::WorldBattleFieldScreens {

void OpenRecordList() {}

void SetActiveIcon(bool /*active*/) {}

}  // namespace ember::WorldBattleFieldScreens
