#include "app/Application.h"

#include "app/analytics/FirebaseUserProperty.h"
#include "backend/LocalBackend.h"
#include "backend/framework/Database.h"
#include "battle/ExitMessage.h"
#include "core/texts/LocalizationDataSO.h"
#include "core/texts/LocalizationReader.h"
#include "core/texts/StorageTexts.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Resettable.h"
#include "engine/graphics/Screen.h"
#include "engine/platform/Files.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Input.h"

namespace ember {
namespace {

constexpr const char* EXIT_SCENE = "GetOutScene";

}  // namespace

Application::StaticsScope::~StaticsScope() {
    ResetStatics();
    // The game's scenes, tables and backend are gone; a game started again in this process would otherwise
    // lay its own over the holes that they left.
    Memory::ReturnFreePages();
}

Application::Application(const StartOptions& options) {
    // Before the local backend starts its threads.
    Memory::ShareHeapsAmongThreads();
    Memory::GiveLargeBlocksTheirOwnPages();
    if (options.seed) {
        Random::Seed(*options.seed);
    }

    try {
        dataFolder.emplace(options.dataFolder);
        ChooseBackend(options);
    } catch (const FileError& error) {
        const std::optional<StorageFault> fault = StorageFaults::Of(error.reason);
        if (!fault) {
            throw;
        }
        ShowStartFailure(*fault, error.what());
        return;
    } catch (const backend::StorageRefused& refused) {
        // A folder that the game found room in can still refuse what its backend writes at the start.
        ShowStartFailure(refused.fault, refused.what());
        return;
    }
    RegisterFirebaseUserProperties();
    Scenes::Load(options.firstScene);
}

void Application::ShowStartFailure(StorageFault fault, std::string_view reason) {
    // Also for whoever started the game from a terminal.
    Log::Warning(reason);
    hasFailedToStart = true;
    LocalizationReader::SetDatas(LocalizationDataSO::Load().RuntimeDictionary);
    GetOutSceneLmk = StartFailureText(fault);
    Scenes::Load(EXIT_SCENE);
}

Application::~Application() = default;

void Application::ChooseBackend(const StartOptions& options) {
    Settings& settings = Settings::Current();
    if (!options.configUrl.empty()) {
        settings.UseBackendAt(options.configUrl);
        settings.UseJoinedKeys();
    } else if (settings.env == Env::Local) {
        // No other player shares this backend: it keeps the free store, and admits this installation alone,
        // so that a local process that finds its port can make no account there.
        const backend::BackendOptions backendOptions{.dataFolder = DataFolder::Path(),
                                                     .seed = options.seed,
                                                     .freeStore = true,
                                                     .signUps = backend::SignUps::OwnInstallation};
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
