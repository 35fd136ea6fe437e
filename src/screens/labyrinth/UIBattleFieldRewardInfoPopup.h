#pragma once

#include <string>
#include <vector>

#include "screens/labyrinth/LabyrinthRankingType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIItemSlot;
class UIReuseScrollView;

/// One rank range of a reward table and what it pays.
class UIBattleFieldRewardInfoSlot : public Component {
public:
    void SetUI(const vantel::RewardByRankData& row);

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textRank;
    std::vector<Ref<UIItemSlot>> _itemSlotList;
};

/// The reward table of one of the labyrinth's rankings, top range first, as the season's mail pays it.
class UIBattleFieldRewardInfoPopup : public UIManagedPanelWith<LabyrinthRankingType> {
public:
    int OnGetItemCount() const;
    void OnUpdateItem(int index, UIBattleFieldRewardInfoSlot& slot);

    void Bind(Bindings& b) override;

protected:
    void OnOpen(LabyrinthRankingType type) override;

private:
    Ref<UIReuseScrollView> _reuseScrollView;
    Ref<Node> _goEmpty;
    std::vector<vantel::RewardByRankData> _rows;
};

}  // namespace ember
