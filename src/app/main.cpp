/*
 * Reads the command line and plays the game, again for each restart it asks for, then turns the
 * last outcome into the exit code. Each run in Play installs the desktop device, builds the
 * application, and only then adds services, window and speakers, before a loop steps one frame at
 * a time until the engine has quit. Signals reach that loop through one flag, which outlives a run
 * and so also rules out a restart.
 */
#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <iostream>

#include "app/Application.h"
#include "app/FramePacer.h"
#include "engine/audio/SpeakerDevice.h"
#include "engine/base/Log.h"
#include "engine/base/Version.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Sprites.h"
#include "engine/graphics/WindowDisplay.h"
#include "engine/graphics/sprites/SpriteSource.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/DesktopNotifier.h"
#include "services/analytics/AttributionService.h"
#include "services/analytics/SingularEventManager.h"
#include "services/notifications/DesktopNotifications.h"
#include "services/notifications/LocalPushManager.h"

namespace ember {
namespace {

constexpr const char* GAME_NAME = "Emberhorn";
constexpr std::string_view ICON_SPRITE = "TitleAtlas/title_emblem";
constexpr PixelSize ICON_SIZE{128, 128};

// Nothing clears this between runs. A lock-free atomic is among the few things that a signal
// handler may write while the loop reads it.
std::atomic<bool> isQuitSignalled = false;

/// The first signal takes the game's quit path. A second one ends the process, should that path hang.
void OnQuitSignal(int signal) {
    isQuitSignalled = true;
    // Only the signal that arrived gets its default action back: a SIGTERM after a SIGINT still
    // comes here once.
    std::signal(signal, SIG_DFL);
}

void OpenWindow() {
    auto window = std::make_unique<WindowDisplay>(GAME_NAME);
    if (const Sprite icon = Sprites::Get(ICON_SPRITE)) {
        window->SetIcon(icon.Source()->Rasterize(ICON_SIZE));
    }
    // The window is moved away here, so its icon has to be set before.
    Screen::SetDisplay(std::move(window));
}

void OpenSpeakers() {
    std::shared_ptr<SpeakerDevice> speakers = SpeakerDevice::Open();
    if (!speakers) {
        Log::Info("There is no sound device, so the game plays silently.");
    }
    Audio::SetDevice(std::move(speakers));
}

/// The desktop stands in for a phone's services: the link that opened the game is the one given to it, and
/// reminders go to the desktop's notifications.
void InstallPlatformServices(const std::string& openingLink) {
    SingularEventManager::Install(std::make_unique<LocalAttribution>(openingLink));
    LocalPushManager::InstallService(std::make_unique<DesktopNotifications>(&DesktopNotifier::Show));
}

enum class Outcome {
    QUIT,
    FAILED_TO_START,
    /// The game asked to be started again, as after a change of language.
    RESTART,
};

Outcome Play(const StartOptions& options, const std::string& openingLink) {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);

    Device::Install<DesktopDevice>();
    Application application(options);
    InstallPlatformServices(openingLink);
    DesktopNotifier notifier(GAME_NAME);
    OpenWindow();
    OpenSpeakers();

    // Declared after the application that it captures by reference, so it is destroyed first and
    // cannot draw for a dead one.
    const FrameSystem drawing(FramePhase::DRAW, [&application] {
        if (!application.IsMinimised()) {
            Screen::Draw();
        }
    });

    FramePacer pacer;
    while (!Engine::HasQuit()) {
        if (isQuitSignalled) {
            Engine::RequestQuit();
        }
        application.Step(pacer.WaitForNextFrame(Screen::TargetFrameRate()));
    }
    // Tested first, so that a failed start ends the program even if a restart was requested.
    if (application.HasFailedToStart()) {
        return Outcome::FAILED_TO_START;
    }
    return Engine::IsRestartRequested() ? Outcome::RESTART : Outcome::QUIT;
}

/// A start again is a new run in the same data folder, which the link that opened the game has served.
bool PlayUntilQuit(const StartOptions& options, const std::string& openingLink) {
    Outcome outcome = Play(options, openingLink);
    // A new run would see the flag at its first frame and ask to quit, so none is started.
    while (outcome == Outcome::RESTART && !isQuitSignalled) {
        outcome = Play(options, {});
    }
    return outcome != Outcome::FAILED_TO_START;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
    using namespace ember;

    StartOptions options;
    std::string openingLink;
    CLI::App app("Emberhorn, an idle RPG. The mouse is your finger, the wheel scrolls and Escape goes back.",
                 "emberhorn");
    app.set_version_flag("--version", std::string(GAME_NAME) + " " + std::string(AppVersion()));
    app.add_option("--data-dir", options.dataFolder,
                   "Where the game keeps its data (default: your XDG data folder)")
        ->type_name("DIR");
    app.add_option("--config-url", options.configUrl,
                   "The configuration of another backend (default: a local one, inside the game)")
        ->type_name("URL");
    app.add_option("--link", openingLink, "A link that opens the game, such as a friend's invitation")
        ->type_name("URL");
    // Returns from main for --help, --version and options it cannot parse, before anything of the
    // game exists.
    CLI11_PARSE(app, argc, argv);

    try {
        // Resolved inside the try block, so an exception from the lookup is reported like one from
        // the game.
        if (options.dataFolder.empty()) {
            options.dataFolder = DataFolder::DefaultPath();
        }
        return PlayUntilQuit(options, openingLink) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "emberhorn: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
