#pragma once

#include <memory>
#include <vector>

#include "player/models/battle_field/BattleField.h"
#include "screens/battle_field/WorldBattleFieldRankingType.h"
#include "screens/world_battle_field/RewardRangeRows.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIItemSlot;

/// One range of places: what the member earns, and what the member's shock troop earns.
class UIShockTroopRewardInfoPopupSlot : public Component {
public:
    void Bind(Bindings& b) override;

    Ref<Text> RankingText;
    std::vector<Ref<UIItemSlot>> ItemSlotList;
    std::vector<Ref<UIItemSlot>> DivisionItemSlotList;
    Ref<Node> GoDivisionItemSlotList;
    /// Shown when the range gives the shock troop nothing.
    Ref<Node> GoEmpty;
};

/// What each range of places earns on a battle field boss, or in the world battle field's shock troop season
/// ranking, for the member and for the shock troop. It reads the tables only.
class UIShockTroopRewardInfoPopup : public UIManagedPanel {
public:
    /// With the warning that the troop's place decides.
    static void Open(std::shared_ptr<Player::BattleField::BattleFieldMonsterCache> cache);
    /// Only the shock troop ranking has a table; another kind opens the popup empty.
    static void Open(WorldBattleFieldRankingType type);

    void SetUI(const Player::BattleField::BattleFieldMonsterCache& cache);
    void SetShockTroopRankingUI();

    void Bind(Bindings& b) override;
    /// Fills again as it was last filled: a boss's rewards from the table that runs now.
    void Redraw() override;
    void Update() override;

protected:
    void OnOpen() override {}
    void OnClose() override {}

private:
    void FillMonster(int groupId);
    void FillShockTroopRanking();
    void HideRows();
    void FillRow(UIShockTroopRewardInfoPopupSlot& row, const vantel::RankRange& range, int memberBundle,
                 int troopBundle);

    std::vector<Ref<UIShockTroopRewardInfoPopupSlot>> _uIShockTroopRewardInfoPopupSlot;
    Ref<Node> _goWarningText;
    RewardRangeRows::Refill refill;
};

}  // namespace ember
