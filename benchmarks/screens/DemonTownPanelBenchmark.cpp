#include <benchmark/benchmark.h>

#include "backend/LocalBackend.h"
#include "backend/routes/DemonTown.h"
#include "benchmarks/screens/PanelOpening.h"
#include "engine/base/DateTime.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/ports/DemonTownScreens.h"
#include "session/QXVantelManager.h"
#include "tools/drive/Driver.h"

// Opening the town's map in the running game with its local backend, every building in the middle of an
// upgrade, until the last building's countdown shows. The budget is 50 ms for the first opening, which builds
// the panel and its six buildings, and 16 ms after.

namespace ember {
namespace {

constexpr int BUILDING_COUNT = 6;
constexpr int BUSY_LEVEL = 1;
constexpr double HOURS_LEFT = 1;

/// Each building one level up and upgrading for another hour, as the server would answer it.
void MakeEveryBuildingBusy(Driver& driver) {
    const int character = QXVantelManager::Instance().CharacterId();
    vantel::ResponseGetMyDemonTown town;
    driver.Backend()->Operate([character, &town](backend::Context& context) {
        const int64_t upgradeEnd = (context.now + TimeSpan::FromHours(HOURS_LEFT)).Ticks();
        for (int building = 0; building < BUILDING_COUNT; ++building) {
            context.db.Run("REPLACE INTO demon_town_buildings VALUES (?, ?, ?, ?)",
                           {character, building, BUSY_LEVEL, upgradeEnd});
        }
        backend::DemonTown::Settle(context, character);
        town = backend::DemonTown::Town(context, character);
    });
    Player::DemonTown::Init(town);
}

void DemonTownPanelOpen(benchmark::State& state) {
    TimePanelOpening(
        state, MakeEveryBuildingBusy, [](Driver&) { OpenDemonTownScreen(DemonTownBuildingType::Undefined); },
        "UIDemonTownPanel/laboratory/_goNotice");
}

// 0 is the first opening, 1 an opening after that.
BENCHMARK(DemonTownPanelOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace ember
