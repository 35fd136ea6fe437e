#pragma once

#include <functional>
#include <string>
#include <vector>

#include "screens/arena/RankingPhaseMarkSlot.h"
#include "sdk/cloud/labyrinth/LabyrinthRecords.h"

namespace ember {

/// One place of a podium of shock troops: the troop's three-layer mark, its rank, name and score, and a tap
/// that opens the troop; or an empty place. The ranking list that owns it passes everything in.
class UIShockTroopRankingPhaseSlot : public RankingPhaseMarkSlot {
public:
    /// Without data the texts are empty and the mark frame hidden; no action leaves the tap doing nothing.
    void SetUI(bool hasData, const std::vector<vantel::ShockTroopMarkUnitDto>& shockTroopMarks, int rank,
               const std::string& name, const std::string& scoreString, std::function<void()> action);

    void Bind(Bindings& b) override;
};

}  // namespace ember
