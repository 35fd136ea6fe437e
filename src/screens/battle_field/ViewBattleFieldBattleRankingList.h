#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class UIRankingBattleFieldRankingSlot;

/// The live ranking beside a battle field fight: a fixed number of rows that the HUD fills with the entries
/// around the player's own.
class ViewBattleFieldBattleRankingList : public Component {
public:
    ViewBattleFieldBattleRankingList& SetActive(bool active);

    /// The rows in order; the HUD fills at most this many.
    const std::vector<Ref<UIRankingBattleFieldRankingSlot>>& UIRankingBattleFieldRankingSlots() const {
        return rankingSlots;
    }

    void Bind(Bindings& b) override;

private:
    std::vector<Ref<UIRankingBattleFieldRankingSlot>> rankingSlots;
};

}  // namespace ember
