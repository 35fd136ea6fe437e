#include "app/Application.h"

#include "app/analytics/FirebaseUserProperty.h"
#include "backend/LocalBackend.h"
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

    ChooseBackend(options);
    RegisterFirebaseUserProperties();
    Scenes::Load(options.firstScene);
}

Application::~Application() = default;

void Application::ChooseBackend(const StartOptions& options) {
    Settings& settings = Settings::Current();
    if (!options.configUrl.empty()) {
        settings.UseBackendAt(options.configUrl);
    } else if (settings.env == Env::Local) {
        const backend::BackendOptions backendOptions{.dataFolder = DataFolder::Path(), .seed = options.seed};
        localBackend = std::make_unique<backend::LocalBackend>(backendOptions);
        settings.UseBackendAt(localBackend->ConfigUrl());
    }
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
