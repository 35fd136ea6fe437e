#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DataFolder.h"
#include "engine/platform/StorageFaults.h"
#include "engine/scene/Engine.h"

namespace ember {

struct DisplayEvent;

namespace backend {
class LocalBackend;
}

struct StartOptions {
    std::string dataFolder;
    /// Without one, every run differs.
    std::optional<uint64_t> seed;
    /// The backend to use in place of the one that the settings name. With none, the environment `Local`
    /// starts one in this process.
    std::string configUrl;
    std::string firstScene = "TitleScene";
};

/// One run of the game, from opening the data folder to closing it. The program around it chooses the
/// display, the sound device and the clock, and steps it until it has quit.
class Application {
public:
    /// On a data folder that a full or read-only disk keeps the game from writing, it opens on the exit
    /// scene, which says so. Throws, with a message for the player, when the folder or its settings cannot be
    /// used for another reason.
    explicit Application(const StartOptions& options);
    ~Application();

    /// Hands the display's events to the game and runs one frame.
    void Step(double realSeconds);
    bool IsMinimised() const { return isMinimised; }
    /// It only says why the disk keeps it from starting.
    bool HasFailedToStart() const { return hasFailedToStart; }

    /// Null when the game uses a backend outside this process.
    backend::LocalBackend* Backend() const { return localBackend.get(); }

private:
    /// Resets the statics once the engine has ended, and while the data folder is still open.
    struct StaticsScope {
        ~StaticsScope();
    };

    void ChooseBackend(const StartOptions& options);
    /// Lets the player read why the game cannot start, and quit. The reason is for the log.
    void ShowStartFailure(StorageFault fault, std::string_view reason);
    void Dispatch(const DisplayEvent& event);

    /// Absent when the disk refused to make it.
    std::optional<DataFolder> dataFolder;
    StaticsScope statics;
    std::unique_ptr<backend::LocalBackend> localBackend;
    Engine engine;
    bool isMinimised = false;
    bool hasFailedToStart = false;
};

}  // namespace ember
