#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "benchmarks/DeviceLanguage.h"
#include "benchmarks/LanguageTurns.h"
#include "core/states/StateChanges.h"
#include "engine/graphics/Screen.h"
#include "screens/equipment/EquipmentNeighbours.h"
#include "tables/types/ItemType.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "ui/panels/UIManagedPanel.h"
#include "ui/panels/UIStateFollower.h"

// A frame of the fight, drawn, in the main scene and under the sleep screen. Sleep mode saves the battery:
// the world is no longer drawn, and a frame whose sleep screen has not changed is shown again undrawn. The
// counter says how many of the frames were drawn afresh. The fight's frame in Korean, with its texts in
// other fonts, stays within a tenth of the English one (korean_over_english). With the equipment book open
// over the fight, the book is redrawn from the state in each frame after a drop, a kill's gold or any other
// change (redrawn counts those frames, and redrawn_ms is their mean time, against unchanged_ms for the
// others); such a frame, too, stays within the fight's bound, and the redraw itself takes a small part of it.
// Without the book, the heads-up display and the main view are what the fight's changes redraw.

namespace ember {
namespace {

// The quick menu is longer than its list, so sleep mode lies below the fold, where a player scrolls to it.
constexpr const char* SCROLL_TO_SLEEP_MODE = "scroll BtnListView -10";
constexpr int MEASURED_FRAMES = 600;
// Each round times one English and one Korean fight.
constexpr int LANGUAGE_ROUNDS = 7;

StartOptions OptionsIn(const TemporaryFolder& folder, SystemLanguage language) {
    SetDeviceLanguage(language);
    return {.dataFolder = folder.Path(), .seed = 3};
}

/// The frames of one kind, and their time in all.
struct FrameTimes {
    int frames = 0;
    double milliseconds = 0;

    void Add(double spent) {
        ++frames;
        milliseconds += spent;
    }

    double Mean() const { return frames > 0 ? milliseconds / frames : 0; }
};

void DrawFrame(Driver& driver) {
    driver.Step();
    Screen::Draw();
}

void FallAsleep(Driver& driver) {
    RunCommand(driver, "tap text=Menu");
    RunCommand(driver, "wait 1");
    RunCommand(driver, SCROLL_TO_SLEEP_MODE);
    RunCommand(driver, "reach \"text=Sleep mode\" 5");
    RunCommand(driver, "tap \"text=Sleep mode\"");
    RunCommand(driver, "until \"text=Slide to wake\" 5");
}

void OpenTheBook(Driver& driver) {
    EquipmentNeighbours::OpenCollectionPanel(ItemType::WEAPON);
    RunCommand(driver, "until UICollectionPanel 5");
}

/// The frames of the fight after `setUp`, each drawn.
void DrawnFrames(benchmark::State& state, const std::function<void(Driver&)>& setUp) {
    const TemporaryFolder folder;
    Driver driver(OptionsIn(folder, SystemLanguage::English), DEFAULT_DISPLAY_SIZE);
    RunCommand(driver, "enter");
    setUp(driver);
    const int64_t drawn = Screen::RenderedFrames();
    FrameTimes changed;
    FrameTimes unchanged;
    for (auto iteration : state) {
        const uint64_t changes = StateChanges::Count();
        const auto start = std::chrono::steady_clock::now();
        DrawFrame(driver);
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        (StateChanges::Count() != changes ? changed : unchanged).Add(spent.count());
    }
    state.counters["drawn"] = benchmark::Counter(static_cast<double>(Screen::RenderedFrames() - drawn),
                                                 benchmark::Counter::kAvgIterations);
    // A frame that changed the state is one after which the screens in view were redrawn.
    state.counters["redrawn"] =
        benchmark::Counter(static_cast<double>(changed.frames), benchmark::Counter::kAvgIterations);
    state.counters["redrawn_ms"] = changed.Mean();
    state.counters["unchanged_ms"] = unchanged.Mean();
    driver.Finish();
}

/// The processor time of the first frames of a fresh fight on a device in that language, on this thread,
/// which runs the fight and draws it: the process's clock would also count the local backend's work.
double FightSeconds(SystemLanguage language) {
    const TemporaryFolder folder;
    Driver driver(OptionsIn(folder, language), DEFAULT_DISPLAY_SIZE);
    RunCommand(driver, "enter");
    const double start = ThreadSeconds();
    for (int frame = 0; frame < MEASURED_FRAMES; ++frame) {
        DrawFrame(driver);
    }
    const double spent = ThreadSeconds() - start;
    driver.Finish();
    return spent;
}

void FightFrame(benchmark::State& state) {
    DrawnFrames(state, [](Driver&) {});
}

void FightFrameWithTheBookOpen(benchmark::State& state) {
    DrawnFrames(state, OpenTheBook);
}

/// In processor time, the fastest of fights that take turns in one process.
void FightFrameInKorean(benchmark::State& state) {
    CompareKoreanWithEnglish(state, FightSeconds, LANGUAGE_ROUNDS, LanguagePick::Fastest);
}

/// The path's own work in such a frame: the book redrawn after a change, without the layout that follows.
void RedrawTheOpenBook(benchmark::State& state) {
    const TemporaryFolder folder;
    Driver driver(OptionsIn(folder, SystemLanguage::English), DEFAULT_DISPLAY_SIZE);
    RunCommand(driver, "enter");
    OpenTheBook(driver);
    for (auto iteration : state) {
        StateChanges::Note();
        UIManagedPanel::RedrawThoseInView();
    }
    driver.Finish();
}

/// The same for the main screen in a fight, with no panel open: the heads-up display and the main view, the
/// inventory's, whose lists are the longest of the views.
void RedrawTheMainScreen(benchmark::State& state) {
    const TemporaryFolder folder;
    Driver driver(OptionsIn(folder, SystemLanguage::English), DEFAULT_DISPLAY_SIZE);
    RunCommand(driver, "enter");
    RunCommand(driver, "tap text=Items");
    RunCommand(driver, "until UIItemView 5");
    for (auto iteration : state) {
        StateChanges::Note();
        UIStateFollower::RedrawThoseInView();
    }
    driver.Finish();
}

void SleepModeFrame(benchmark::State& state) {
    DrawnFrames(state, FallAsleep);
}

BENCHMARK(FightFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(MEASURED_FRAMES);
BENCHMARK(FightFrameWithTheBookOpen)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(MEASURED_FRAMES);
BENCHMARK(RedrawTheOpenBook)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(MEASURED_FRAMES);
BENCHMARK(RedrawTheMainScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(MEASURED_FRAMES);
BENCHMARK(FightFrameInKorean)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK(SleepModeFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(MEASURED_FRAMES);

}  // namespace
}  // namespace ember
