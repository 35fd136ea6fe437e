#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "player/models/battle_field/BattleField.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/battle_field/WorldBattleFieldRankingType.h"
#include "screens/labyrinth/LabyrinthRankingType.h"
#include "screens/world_battle_field/RewardRangeRows.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIItemSlot;

/// One range of places and the rewards that it earns.
class UIBattleFieldRewardInfoPopupSlot : public Component {
public:
    void Bind(Bindings& b) override;

    Ref<Text> RankingText;
    std::vector<Ref<UIItemSlot>> ItemSlotList;
};

/// What each range of places earns: on one battle field monster by its reward group, or in a season ranking
/// of the world battle field, its flag battles or the labyrinth. It reads the tables only.
class UIBattleFieldRewardInfoPopup : public UIManagedPanel {
public:
    /// The mail bundle position that the row at that index of a rank table pays.
    using BundleRule = std::function<int(int index)>;

    void Open(const std::shared_ptr<Player::BattleField::BattleFieldMonsterCache>& cache);
    void Open(const std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache>& cache);
    void Open(bool isAttacker);
    void Open(WorldBattleFieldRankingType type);
    void Open(LabyrinthRankingType type);

    void SetUI(const std::shared_ptr<Player::BattleField::BattleFieldMonsterCache>& cache);
    void SetUI(const std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache>& cache);
    void SetCharacterRankingUI();
    void SetShockTroopRankingUI();
    void SetServerRankingUI();
    void SetFlagBattleAttackerRankingUI();
    void SetFlagBattleDefenderRankingUI();
    void SetDemonTownLabyrinthCoinRankingUI();
    void SetDemonTownLabyrinthAttackerRankingUI();
    void SetDemonTownLabyrinthDefenderRankingUI();

    /// Fills the rows from a rank table, each with the bundle that the rule gives it.
    template <class Row>
    void Fill(const std::vector<Row>& table, float height, const BundleRule& bundleOf) {
        std::vector<vantel::RankRange> ranges(table.begin(), table.end());
        FillRanges(ranges, height, bundleOf);
    }

    void Bind(Bindings& b) override;
    /// Fills again as it was last filled: a monster's rewards from the table that runs now.
    void Redraw() override;
    void Update() override;

protected:
    void OnOpen() override {}
    void OnClose() override {}

private:
    using SeasonTable = std::function<std::vector<vantel::RewardByRankData>()>;

    /// A monster's rewards on either battle field, which differ only in their tables: `Field` gives the
    /// rewards and the event's time; `ranks` and `groups` name its tables of places and of reward groups.
    template <class Field, class Cache, class Ranks, class Groups>
    void FillMonster(const std::shared_ptr<Cache>& cache, Ranks ranks, Groups groups);
    void FillSeason(SeasonTable table);
    void FillRanges(const std::vector<vantel::RankRange>& ranges, float height, const BundleRule& bundleOf);
    void FillRow(UIBattleFieldRewardInfoPopupSlot& row, const vantel::RankRange& range, int bundlePosition);
    void SetSeasonUI(const std::vector<vantel::RewardByRankData>& table);
    /// The boss look: its own title, a taller frame and the warning.
    void SetMonsterLook(bool isBoss);
    void ShowSeasonTitle();
    void Push();

    std::vector<Ref<UIBattleFieldRewardInfoPopupSlot>> _uIBattleFieldRewardInfoPopupSlots;
    Ref<Text> _textRewardTitle;
    Ref<Node> _rectTransform;
    Ref<Node> _goWarningText;
    Ref<Node> _goEmpty;
    RewardRangeRows::Refill refill;
};

}  // namespace ember
