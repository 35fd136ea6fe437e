#pragma once

#include <string_view>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "sdk/ui/Loading.h"

namespace ember {

/// Shows each kind of the SDK's loading overlay in turn, for ever, and logs when each starts and ends. It
/// lives in a scene of its own and never in the game.
class VantelLoadingDemo : public Component {
public:
    static constexpr std::string_view SCENE = "VantelLoadingDemo";

    void DebugLoadingStart(vantel::LoadingType type);
    void DebugLoadingEnd(vantel::LoadingType type);

protected:
    void OnStart() override;

private:
    /// Ends when the component is destroyed; an overlay shown then stays until someone ends it.
    static Task<> RunCycle(VantelLoadingDemo* demo, CancellationToken token);

    Task<> cycle;
};

}  // namespace ember
