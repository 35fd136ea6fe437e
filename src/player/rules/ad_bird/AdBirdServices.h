#pragma once

#include "player/services/PlayerServices.h"

namespace ember {

/// The bird on the adventure stage, and what its flight depends on. A snapshot and a test have no stage.
class AdBirdServices : public FeatureServices {
public:
    static std::unique_ptr<AdBirdServices> MakeLive();

    /// The game is not between a clear or a defeat and the next stage.
    virtual bool IsStagePlaying() const { return false; }
    virtual bool IsTrainingRunning() const { return false; }
    virtual bool IsAdventureStage() const { return false; }

    virtual bool IsBirdFlying() const { return false; }
    virtual void StartBird() {}
    virtual void StopBird() {}
};

}  // namespace ember
