#include "tools/drive/Driver.h"

#include "engine/async/MainThread.h"
#include "engine/async/Time.h"
#include "engine/base/Strings.h"
#include "engine/graphics/OffscreenDisplay.h"
#include "engine/graphics/Screen.h"
#include "engine/platform/Device.h"
#include "engine/platform/VirtualDevice.h"

namespace ember {

Driver::Driver(const StartOptions& options, PixelSize screenSize, const std::string& sharedClockPath)
    : clock(options.dataFolder, sharedClockPath),
      options(options),
      application(std::make_unique<Application>(options)) {
    Screen::SetOffscreenSize(screenSize.width, screenSize.height);
    StartFirstScene();
}

void Driver::StartFirstScene() {
    answers.Install();
    hasFailedToStart = application->HasFailedToStart();
    // A scene is swapped in at the end of one frame, and starts in the next.
    Step();
    Step();
}

void Driver::Step() {
    if (!MainThread::Settle()) {
        throw DriveError("a request or a worker never finished");
    }

    const double seconds = 1.0 / Screen::TargetFrameRate();
    clock.Advance(TimeSpan::FromSeconds(seconds));
    application->Step(seconds);
    ThrowIfErrors();
    // The game that asks to be started again is started again, as the program around it does.
    if (Engine::HasQuit() && Engine::IsRestartRequested()) {
        Restart();
    }
}

void Driver::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    const double deadline = Time::UnscaledTime() + seconds;
    while (!condition()) {
        if (Engine::HasQuit() || Time::HasReached(Time::UnscaledTime(), deadline)) {
            return false;
        }
        Step();
    }
    return true;
}

void Driver::Jump(TimeSpan span) {
    clock.Advance(span);
    Step();
}

void Driver::Send(DisplayEvent event) {
    dynamic_cast<OffscreenDisplay&>(Screen::CurrentDisplay()).Post(std::move(event));
    Step();
}

void Driver::Quit() {
    Engine::RequestQuit();
    while (!Engine::HasQuit()) {
        Step();
    }
}

void Driver::Finish() {
    Quit();
    application.reset();
    ThrowIfErrors();
}

void Driver::Restart() {
    const int width = Screen::Width();
    const int height = Screen::Height();
    // The device outlives the game: a player who comes back finds it set to the same language.
    const SystemLanguage language = Device::Current().Language();
    Finish();
    application = std::make_unique<Application>(options);
    if (auto* device = dynamic_cast<VirtualDevice*>(&Device::Current())) {
        device->language = language;
    }
    Screen::SetOffscreenSize(width, height);
    StartFirstScene();
}

void Driver::ThrowIfErrors() {
    if (const std::vector<std::string> reported = errors.Take(); !reported.empty()) {
        throw DriveError(Join("\n    ", reported));
    }
}

}  // namespace ember
