#include "tools/dev/window/ToolWindow.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <ostream>

#include "app/FramePacer.h"
#include "engine/base/Errors.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/WindowDisplay.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Input.h"
#include "tools/dev/audit/DatabaseDataTool.h"
#include "tools/dev/demo/DemoReturn.h"
#include "tools/dev/demo/SpriteFontDemo.h"
#include "tools/dev/demo/VantelLoadingDemo.h"
#include "tools/dev/window/DatabaseToolWindow.h"
#include "tools/drive/ScreenReport.h"

namespace ember {
namespace {

constexpr const char* WINDOW_TITLE = "Emberhorn tools";
constexpr int SHOT_WIDTH = 1080;
constexpr int SHOT_HEIGHT = 1920;

void Dispatch(const DisplayEvent& event) {
    using enum DisplayEvent::Type;
    switch (event.type) {
        case FocusGained:
        case FocusLost:
            Engine::SetFocused(event.type == FocusGained);
            break;
        case Closed:
            Engine::RequestQuit();
            break;
        default:
            Input::Inject(event);
    }
}

/// Keeps the tool when the demos' scenes come and go, gives it to each new window, and clicks the operations
/// that the command line gave, one after the other.
class WindowKeeper {
public:
    WindowKeeper(DatabaseDataTool& tool, const std::vector<std::string>& operations)
        : tool(tool), pending(operations.begin(), operations.end()) {}

    void Step(double seconds, Engine& engine) {
        for (const DisplayEvent& event : Screen::CurrentDisplay().TakeEvents()) {
            Dispatch(event);
        }
        engine.Step(seconds);
        ++steps;
        AttachToNewWindow();
        ClickNextOperation();
    }

    /// The scene is in place, and every operation given has run to its end.
    bool IsDone() const { return !Scenes::ActiveName().empty() && pending.empty() && !tool.IsBusy(); }

    int Steps() const { return steps; }

private:
    void ClickNextOperation() {
        if (window == nullptr || pending.empty() || tool.IsBusy()) {
            return;
        }
        window->OnOperationClick(pending.front());
        pending.pop_front();
    }

    void AttachToNewWindow() {
        DatabaseToolWindow* found = Node::FindComponent<DatabaseToolWindow>();
        if (found != nullptr && found != window) {
            found->Attach(tool);
        }
        window = found;
    }

    DatabaseDataTool& tool;
    std::deque<std::string> pending;
    DatabaseToolWindow* window = nullptr;
    int steps = 0;
};

int RunOnScreen(WindowKeeper& keeper, Engine& engine) {
    Screen::SetDisplay(std::make_unique<WindowDisplay>(WINDOW_TITLE));
    const FrameSystem drawing(FramePhase::DRAW, [] { Screen::Draw(); });
    FramePacer pacer;
    while (!Engine::HasQuit()) {
        keeper.Step(pacer.WaitForNextFrame(Screen::TargetFrameRate()), engine);
    }
    return EXIT_SUCCESS;
}

bool IsPictureDue(const WindowKeeper& keeper, const ToolWindowOptions& options) {
    return options.frames > 0 ? keeper.Steps() >= options.frames : keeper.IsDone();
}

int RunForShot(WindowKeeper& keeper, Engine& engine, const ToolWindowOptions& options, std::ostream& report) {
    Screen::SetOffscreenSize(SHOT_WIDTH, SHOT_HEIGHT);
    const double seconds = 1.0 / Screen::TargetFrameRate();
    while (!IsPictureDue(keeper, options) && !Engine::HasQuit()) {
        keeper.Step(seconds, engine);
    }
    // The last results are laid out in the frame after the one that made them.
    keeper.Step(seconds, engine);
    ImageCodec::SavePng(Screen::Capture(), options.shotPath);
    const std::vector<std::string> faults = FindLayoutFaults();
    for (const std::string& fault : faults) {
        report << options.shotPath << ": " << fault << '\n';
    }
    return options.tidy && !faults.empty() ? EXIT_FAILURE : EXIT_SUCCESS;
}

/// Operations are clicked in the tool's window, which a demo's scene does not have.
void RequireSceneOfTheOperations(const std::string& scene, const ToolWindowOptions& options) {
    if (std::ranges::find(ToolScenes(), scene) == ToolScenes().end()) {
        throw ArgumentError("There is no scene " + scene + " in the tools; there are " +
                            Join(", ", ToolScenes()));
    }
    if (scene != DemoReturn::TOOL_SCENE && !options.operations.empty()) {
        throw ArgumentError("Operations run in the tool's window, not in the scene " + scene);
    }
}

}  // namespace

const std::vector<std::string>& ToolScenes() {
    static const std::vector<std::string> scenes{std::string(DemoReturn::TOOL_SCENE),
                                                 std::string(VantelLoadingDemo::SCENE),
                                                 std::string(SpriteFontDemo::SCENE)};
    return scenes;
}

int RunToolWindow(Engine& engine, DatabaseDataTool& tool, const ToolWindowOptions& options,
                  std::ostream& report) {
    const std::string scene = options.scene.empty() ? std::string(DemoReturn::TOOL_SCENE) : options.scene;
    RequireSceneOfTheOperations(scene, options);
    WindowKeeper keeper(tool, options.operations);
    Scenes::Load(scene);
    return options.shotPath.empty() ? RunOnScreen(keeper, engine)
                                    : RunForShot(keeper, engine, options, report);
}

}  // namespace ember
