#pragma once

#include <functional>

#include "player/services/PlayerServices.h"

namespace ember {

/// What the mysteric powers hear of the game. A snapshot clears no stage.
class MystericPowerServices : public FeatureServices {
public:
    static std::unique_ptr<MystericPowerServices> MakeLive();

    /// Calls `onClear` after every stage that is cleared, for as long as `owner` lives.
    virtual void OnStageCleared(Object& /*owner*/, std::function<void()> /*onClear*/) {}
};

}  // namespace ember
