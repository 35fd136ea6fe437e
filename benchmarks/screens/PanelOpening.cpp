/*
 * Starts a real game per measurement, drives it to the main screen and times from the open call
 * until a node matching the row query exists. A helper class owns the game and its data folder,
 * and both entry points go through it. One times repeated openings within a single game, the other
 * a single opening in each of many games. Finish comes last, outside the measured span.
 */
#include "benchmarks/screens/PanelOpening.h"

#include "benchmarks/DeviceLanguage.h"
#include "benchmarks/LanguageTurns.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "tools/drive/NodeQuery.h"

namespace ember {
namespace {

constexpr double PATIENCE_SECONDS = 30;
constexpr int SEED = 3;
// Each round opens the panel in one English and one Korean game.
constexpr int LANGUAGE_ROUNDS = 25;
constexpr const char* UNFILLED = "the panel did not fill its rows";

/// A fresh game on the main screen, with what the panel lists.
class PanelGame {
public:
    PanelGame(const std::function<void(Driver&)>& prepare, SystemLanguage language)
        : driver(StartOptionsIn(folder, language), DEFAULT_DISPLAY_SIZE) {
        RunCommand(driver, "enter");
        if (prepare) {
            prepare(driver);
        }
    }

    /// False if the rows did not come.
    bool OpenAndFill(const std::function<void(Driver&)>& open, const std::string& row) {
        open(driver);
        return driver.WaitUntil([&] { return !FindNodes(row).empty(); }, PATIENCE_SECONDS);
    }

    void Close() {
        RunCommand(driver, "back");
        driver.Step();
    }

    /// Takes the game down, which may report errors.
    void Finish() { driver.Finish(); }

private:
    // Runs while the driver's constructor arguments are evaluated, so the device language is set
    // before the game starts.
    static StartOptions StartOptionsIn(const TemporaryFolder& folder, SystemLanguage language) {
        SetDeviceLanguage(language);
        return {.dataFolder = folder.Path(), .seed = SEED};
    }

    // Declared before the driver: its path goes into the start options, and it is destroyed only
    // after the driver.
    const TemporaryFolder folder;
    Driver driver;
};

}  // namespace

void TimePanelOpening(benchmark::State& state, const std::function<void(Driver&)>& prepare,
                      const std::function<void(Driver&)>& open, const std::string& row) {
    PanelGame game(prepare, SystemLanguage::English);
    // With argument 1, this untimed opening builds the panel, so the loop times a later one.
    if (state.range(0) != 0) {
        game.OpenAndFill(open, row);
        game.Close();
    }
    for (auto iteration : state) {
        if (!game.OpenAndFill(open, row)) {
            state.SkipWithError(UNFILLED);
            // Leaves the loop rather than the function, so Finish still runs.
            break;
        }
        state.PauseTiming();
        game.Close();
        state.ResumeTiming();
    }
    game.Finish();
}

void CompareFirstOpeningInKorean(benchmark::State& state, const std::function<void(Driver&)>& prepare,
                                 const std::function<void(Driver&)>& open, const std::string& row) {
    const auto firstOpening = [&](SystemLanguage language) {
        PanelGame game(prepare, language);
        // Read after the constructor, so startup and prepare are not counted.
        const double start = ThreadSeconds();
        if (!game.OpenAndFill(open, row)) {
            throw DriveError(UNFILLED);
        }
        const double spent = ThreadSeconds() - start;
        game.Finish();
        return spent;
    };
    CompareKoreanWithEnglish(state, firstOpening, LANGUAGE_ROUNDS, LanguagePick::Median);
}

}  // namespace ember
