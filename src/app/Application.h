#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/scene/Engine.h"

namespace ember {

struct DisplayEvent;

struct StartOptions {
    std::string dataFolder;
    /// Without one, every run differs.
    std::optional<uint64_t> seed;
    /// The backend to use in place of the one that the settings name.
    std::string configUrl;
    std::string firstScene = "TitleScene";
};

/// One run of the game, from opening the data folder to closing it. The program around it chooses the
/// display, the sound device and the clock, and steps it until it has quit.
class Application {
public:
    /// Throws, with a message for the player, when the data folder or its settings cannot be used.
    explicit Application(const StartOptions& options);

    /// Hands the display's events to the game and runs one frame.
    void Step(double realSeconds);
    bool IsMinimised() const { return isMinimised; }

private:
    /// Resets the statics once the engine has ended, and while the data folder is still open.
    struct StaticsScope {
        ~StaticsScope();
    };

    void Dispatch(const DisplayEvent& event);

    DataFolder dataFolder;
    StaticsScope statics;
    Engine engine;
    bool isMinimised = false;
};

}  // namespace ember
