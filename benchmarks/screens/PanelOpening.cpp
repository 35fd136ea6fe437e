#include "benchmarks/screens/PanelOpening.h"

#include "benchmarks/DeviceLanguage.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "tools/drive/NodeQuery.h"

namespace ember {
namespace {

constexpr double PATIENCE_SECONDS = 30;
constexpr int SEED = 3;

}  // namespace

void TimePanelOpening(benchmark::State& state, const std::function<void(Driver&)>& prepare,
                      const std::function<void(Driver&)>& open, const std::string& row,
                      SystemLanguage language) {
    const TemporaryFolder folder;
    SetDeviceLanguage(language);
    Driver driver({.dataFolder = folder.Path(), .seed = SEED}, DEFAULT_DISPLAY_SIZE);
    RunCommand(driver, "enter");
    if (prepare) {
        prepare(driver);
    }
    const auto openAndFill = [&] {
        open(driver);
        return driver.WaitUntil([&] { return !FindNodes(row).empty(); }, PATIENCE_SECONDS);
    };
    const auto close = [&] {
        RunCommand(driver, "back");
        driver.Step();
    };
    if (state.range(0) != 0) {
        openAndFill();
        close();
    }
    for (auto iteration : state) {
        if (!openAndFill()) {
            state.SkipWithError("the panel did not fill its rows");
            break;
        }
        state.PauseTiming();
        close();
        state.ResumeTiming();
    }
    driver.Finish();
}

}  // namespace ember
