#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "player/UserInfoManager.h"
#include "player/records/RuneRecords.h"
#include "player/rules/runes/RuneCollectionRules.h"
#include "player/rules/runes/RuneEquipmentRules.h"
#include "player/rules/runes/RuneRules.h"
#include "screens/runes/RuneNeighbours.h"
#include "tables/TableManager.h"
#include "tables/rows/RuneRows.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "tools/drive/NodeQuery.h"

// Opening the rune popup on a +29 rune with all its options, and the rune collection with every entry
// collected, in the running game until their rows are filled. The budget is 50 ms for the first opening,
// which builds the panel, and 16 ms after.

namespace ember {
namespace {

constexpr double PATIENCE_SECONDS = 30;
constexpr int STRONG_UPGRADE = 29;

/// One rune of every id, the last one upgraded far, and each id collected.
int64_t GiveRunes() {
    UserInfoManager& player = UserInfoManager::Instance();
    for (const auto& [id, row] : TableManager::RuneInfoTable()) {
        player.Runes().AddRune(id, STRONG_UPGRADE);
        player.RuneCollection().AddRuneCollection(id);
    }
    const std::vector<UserRuneInfo*> runes = player.RuneEquipment().GetUserRuneList(RuneType::NONE);
    return runes.front()->DBKey;
}

void OpenPanel(benchmark::State& state, const std::function<void(int64_t)>& open, const std::string& row) {
    const TemporaryFolder folder;
    Driver driver({.dataFolder = folder.Path(), .seed = 3}, DEFAULT_DISPLAY_SIZE);
    RunCommand(driver, "enter");
    const int64_t rune = GiveRunes();
    const auto openAndFill = [&] {
        open(rune);
        return driver.WaitUntil([&] { return !FindNodes(row).empty(); }, PATIENCE_SECONDS);
    };
    if (state.range(0) != 0) {
        openAndFill();
        RunCommand(driver, "back");
        driver.Step();
    }
    for (auto iteration : state) {
        if (!openAndFill()) {
            state.SkipWithError("the panel did not fill its rows");
            break;
        }
        state.PauseTiming();
        RunCommand(driver, "back");
        driver.Step();
        state.ResumeTiming();
    }
    driver.Finish();
}

void RuneInfoPopupOpen(benchmark::State& state) {
    OpenPanel(
        state, [](int64_t rune) { OpenRuneInfoPopup(rune, 0, {}, nullptr); },
        "UIRuneInfoPopup/UIEquipmentInfoPopupStatSlot");
}

void RuneCollectionOpen(benchmark::State& state) {
    OpenPanel(state, [](int64_t) { OpenRuneCollection(nullptr); }, "UIRuneCollectionPanelSlot");
}

// 0 is the first opening, 1 an opening after that.
BENCHMARK(RuneInfoPopupOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(RuneCollectionOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace ember
