#include "app/Application.h"

#include "engine/base/Random.h"
#include "engine/base/Resettable.h"
#include "engine/graphics/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Input.h"

namespace ember {

Application::StaticsScope::~StaticsScope() {
    ResetStatics();
}

Application::Application(const StartOptions& options) : dataFolder(options.dataFolder) {
    if (options.seed) {
        Random::Seed(*options.seed);
    }

    Settings& settings = Settings::Current();
    if (!options.configUrl.empty()) {
        settings.env = Env::Local;
        settings.localConfigUrl = options.configUrl;
    }

    Scenes::Load(options.firstScene);
}

void Application::Step(double realSeconds) {
    for (const DisplayEvent& event : Screen::CurrentDisplay().TakeEvents()) {
        Dispatch(event);
    }
    engine.Step(realSeconds);
}

void Application::Dispatch(const DisplayEvent& event) {
    using enum DisplayEvent::Type;
    switch (event.type) {
        case FocusGained:
        case FocusLost:
            Engine::SetFocused(event.type == FocusGained);
            break;
        case Minimised:
        case Restored:
            // To the game this is going to the background, where it saves. Its frames go on.
            isMinimised = event.type == Minimised;
            Engine::SetPaused(isMinimised);
            break;
        case Closed:
            Engine::RequestQuit();
            break;
        default:
            Input::Inject(event);
    }
}

}  // namespace ember
