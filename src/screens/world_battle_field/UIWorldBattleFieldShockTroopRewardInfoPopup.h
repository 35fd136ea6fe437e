#pragma once

#include <memory>
#include <vector>

#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/world_battle_field/RewardRangeRows.h"
#include "screens/world_battle_field/WorldRewardRangeSlot.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIItemSlot;

/// One range of places of a world boss: its points, the member's rewards and the shock troop's.
class UIWorldBattleFieldShockTroopRewardInfoPopupSlot
    : public WorldRewardRangeSlot<UIWorldBattleFieldShockTroopRewardInfoPopupSlot> {
public:
    void Bind(Bindings& b) override;

    std::vector<Ref<UIItemSlot>> DivisionItemSlotList;
    Ref<Node> GoDivisionItemSlotList;
    /// Shown when the range gives the shock troop nothing.
    Ref<Node> GoEmpty;
};

/// What each range of places earns on a world battle field boss, for the member and the shock troop.
class UIWorldBattleFieldShockTroopRewardInfoPopup : public UIManagedPanel {
public:
    void Open(const std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache>& cache);
    void SetUI(const Player::WorldBattleField::WorldBattleFieldMonsterCache& cache);

    void Bind(Bindings& b) override;
    /// Fills again for the monster of the opening: its rewards from the table that runs now.
    void Redraw() override;
    void Update() override;

protected:
    void OnOpen() override {}
    void OnClose() override {}

private:
    std::vector<Ref<UIWorldBattleFieldShockTroopRewardInfoPopupSlot>>
        _uIWorldBattleFieldShockTroopRewardInfoPopupSlots;
    Ref<Text> _textWarning;
    RewardRangeRows::Refill refill;
};

}  // namespace ember
