#pragma once

#include <functional>
#include <string>
#include <vector>

#include "screens/arena/RankingPhaseMarkSlot.h"
#include "sdk/cloud/labyrinth/LabyrinthRecords.h"

namespace ember {

/// One place of a podium of servers: the mark of its leading guild, rank, server name and score, and a tap;
/// or an empty place. The ranking list that owns it passes everything in.
class UIServerRankingPhaseSlot : public RankingPhaseMarkSlot {
public:
    /// Without data the texts are empty and the mark frame hidden; no action leaves the tap doing nothing.
    void SetUI(bool hasData, const std::vector<vantel::GuildMarkUnitDto>& guildMarks, int rank,
               const std::string& name, const std::string& scoreString, std::function<void()> callback);

    void Bind(Bindings& b) override;
};

}  // namespace ember
