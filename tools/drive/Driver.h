#pragma once

#include <functional>
#include <memory>

#include "app/Application.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/graphics/Display.h"
#include "tools/drive/AnswerGate.h"
#include "tools/drive/LastingClock.h"

namespace ember {

/// A script asked for something that is not so.
struct DriveError : Error {
    using Error::Error;
};

/// The whole game on a virtual clock and an off-screen display. Frames run as fast as they can and draw
/// nothing, and the clock stands still while a request or a worker is awaited. Whatever runs frames throws
/// as soon as the game reports an error.
class Driver {
public:
    /// Returns with the first scene started. A shared clock's path has the game move that clock on with its
    /// own, as the clock of a backend that it shares with other games.
    Driver(const StartOptions& options, PixelSize screenSize, const std::string& sharedClockPath = {});

    void Step();
    void Wait(double seconds);
    /// False if the game time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    /// Moves the wall clock on without the frames in between.
    void Jump(TimeSpan span);

    /// Gives the game an event the way that a window does, and runs the frame that handles it.
    void Send(DisplayEvent event);

    /// Takes the game's quit path to its end.
    void Quit();
    /// Quits, and then takes the game down, which may report errors too.
    void Finish();
    /// Takes the game down and starts it again in the same data folder, as a player who comes back.
    void Restart();

    /// The seed of the game's random numbers, which also seeds what plays at random in the script.
    uint64_t Seed() const { return options.seed.value_or(0); }

    /// Null when the game uses a backend outside this process.
    backend::LocalBackend* Backend() const { return application->Backend(); }
    /// The disk kept the game's last start from going on, and it only said so.
    bool HasFailedToStart() const { return hasFailedToStart; }

    void ThrowIfErrors();

    /// Where the game's requests to its backend can be held back, and answered late or refused.
    AnswerGate& Answers() { return answers; }

    /// Whether every picture must be free of the faults that `shot` lists, as if `tidy` followed it.
    bool TidiesShots() const { return tidiesShots; }
    void SetTidiesShots(bool value) { tidiesShots = value; }

private:
    void StartFirstScene();

    ErrorCollector errors;
    LastingClock clock;
    AnswerGate answers;
    StartOptions options;
    std::unique_ptr<Application> application;
    bool hasFailedToStart = false;
    bool tidiesShots = false;
};

}  // namespace ember
