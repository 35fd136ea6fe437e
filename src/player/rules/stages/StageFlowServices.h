#pragma once

#include "player/services/PlayerServices.h"

namespace ember {

/// Those outside the state who take part when a stage starts or is cleared.
class StageFlowServices : public FeatureServices {
public:
    static std::unique_ptr<StageFlowServices> MakeLive();

    /// Has the fight go on to each next boss by itself.
    virtual void StartAutoStageBossMode() {}

    /// Tells the ranking events and the time attack how far the adventure has come.
    virtual void ReportAdventureProgress(int /*clearCount*/, int /*eventTotal*/) {}

    /// A stage cleared for the first time may bring a package offer.
    virtual void OfferStageClearPackage(int64_t /*stageId*/) {}

    /// The stage being played, or 0.
    virtual int64_t CurrentStageId() const { return 0; }
};

}  // namespace ember
