#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Bindings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "screens/world_battle_field/RewardRangeRows.h"

namespace ember {

class UIItemSlot;

/// What every row of a world monster's reward table shows: the range of places, the points that it gives and
/// the member's rewards. The setters chain and return the row itself.
template <class Self>
class WorldRewardRangeSlot : public Component {
public:
    std::vector<Ref<UIItemSlot>> ItemSlotList;

    Self& SetTextRank(const std::string& text) {
        _textRank->SetText(text);
        return static_cast<Self&>(*this);
    }
    Self& SetTextPoint(const std::string& text) {
        _textPoint->SetText(text);
        return static_cast<Self&>(*this);
    }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textRank;
    Ref<Text> _textPoint;
};

template <class Self>
void WorldRewardRangeSlot<Self>::Bind(Bindings& b) {
    Component::Bind(b);
    b("_textRank", _textRank);
    b("_textPoint", _textPoint);
    b("ItemSlotList", ItemSlotList);
}

/// Hides every row, then gives each rank row of the world's table a row, as far as both go: its range and
/// points here, its rewards by `showRewards(row, range)`.
template <class Slot, class ShowRewards>
void ShowWorldRanges(const std::vector<Ref<Slot>>& rows,
                     const Player::WorldBattleField::WorldBattleFieldMonsterCache& cache,
                     ShowRewards showRewards) {
    RewardRangeRows::HideAll(rows);
    const std::vector<RewardRangeRows::WorldRange> ranges = RewardRangeRows::WorldRanges(cache);
    const size_t shown = std::min(ranges.size(), rows.size());
    for (size_t index = 0; index < shown; ++index) {
        Slot& row = *rows[index];
        row.SetTextRank(ranges[index].rank).SetTextPoint(ranges[index].points);
        showRewards(row, ranges[index]);
        row.GetNode().SetActive(true);
    }
}

}  // namespace ember
