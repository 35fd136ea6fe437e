#pragma once

#include <memory>
#include <vector>

#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/world_battle_field/RewardRangeRows.h"
#include "screens/world_battle_field/WorldRewardRangeSlot.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;

/// One range of places of a world monster: the points that it gives and its rewards.
class UIWorldBattleFieldRewardInfoPopupSlot
    : public WorldRewardRangeSlot<UIWorldBattleFieldRewardInfoPopupSlot> {};

/// What each range of places earns on a world battle field monster that is no boss. It reads the tables only.
class UIWorldBattleFieldRewardInfoPopup : public UIManagedPanel {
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
    std::vector<Ref<UIWorldBattleFieldRewardInfoPopupSlot>> _uIWorldBattleFieldRewardInfoPopupSlots;
    Ref<Text> _textRewardTitle;
    Ref<Node> _rectTransform;
    Ref<Node> _goWarningText;
    Ref<Text> _textWarning;
    RewardRangeRows::Refill refill;
};

}  // namespace ember
