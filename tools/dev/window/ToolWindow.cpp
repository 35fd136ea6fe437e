#include "tools/dev/window/ToolWindow.h"

#include <cstdlib>
#include <deque>

#include "app/FramePacer.h"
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
#include "tools/dev/window/DatabaseToolWindow.h"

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
        AttachToNewWindow();
        ClickNextOperation();
    }

    /// Every operation given has run to its end.
    bool IsDone() const { return window != nullptr && pending.empty() && !tool.IsBusy(); }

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

int RunForShot(WindowKeeper& keeper, Engine& engine, const std::string& shotPath) {
    Screen::SetOffscreenSize(SHOT_WIDTH, SHOT_HEIGHT);
    const double seconds = 1.0 / Screen::TargetFrameRate();
    while (!keeper.IsDone() && !Engine::HasQuit()) {
        keeper.Step(seconds, engine);
    }
    // The last results are laid out in the frame after the one that made them.
    keeper.Step(seconds, engine);
    ImageCodec::SavePng(Screen::Capture(), shotPath);
    return EXIT_SUCCESS;
}

}  // namespace

int RunToolWindow(Engine& engine, DatabaseDataTool& tool, const ToolWindowOptions& options) {
    WindowKeeper keeper(tool, options.operations);
    Scenes::Load(std::string(DemoReturn::TOOL_SCENE));
    return options.shotPath.empty() ? RunOnScreen(keeper, engine)
                                    : RunForShot(keeper, engine, options.shotPath);
}

}  // namespace ember
