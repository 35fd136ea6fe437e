#pragma once

#include <memory>

#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/battle_field/UIBattleFieldMonsterDetailPanel.h"

namespace ember {

class UIWorldBattleFieldRankingListPopup;
class UIWorldBattleFieldRewardInfoPopup;
class UIWorldBattleFieldShockTroopRewardInfoPopup;

/// The monster detail of the world battle field's map: the battle field's detail over the world's monster,
/// day, popups and fight. In record mode it shows a monster of a past fight of the player.
class UIWorldBattleFieldMonsterDetailPanel : public UIBattleFieldMonsterDetailPanel {
public:
    using WorldMonsterCache = Player::WorldBattleField::WorldBattleFieldMonsterCache;

    /// Remembers the monster as the world's current one, pushes the panel and fills it.
    static void Open(std::shared_ptr<WorldMonsterCache> cache, bool isRecord);

protected:
    /// The world's day knows no pass.
    void OnOpen() override {}
    void FetchPopups() override;
    void OnClickReward() override;
    void OnClickRanking() override;
    bool CheckIsAttackableWithToast(bool& needClose, bool isNotice) const override;
    int LeftCount() const override;
    int DailyPlayableSeconds() const override;
    void ReloadMap(int region) const override;
    int CurrentRegion() const override;
    Task<> PreEnterRoutine() override;

private:
    std::shared_ptr<WorldMonsterCache> WorldCache() const;

    Ref<UIWorldBattleFieldRewardInfoPopup> _uIWorldBattleFieldRewardInfoPopup;
    Ref<UIWorldBattleFieldShockTroopRewardInfoPopup> _uIWorldBattleFieldShockTroopRewardInfoPopup;
    Ref<UIWorldBattleFieldRankingListPopup> _uIWorldBattleFieldRankingListPopup;
};

}  // namespace ember
