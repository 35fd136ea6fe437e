#include <benchmark/benchmark.h>

#include "backend/LocalBackend.h"
#include "backend/common/Server.h"
#include "backend/routes/FlagBattles.h"
#include "benchmarks/screens/PanelOpening.h"
#include "screens/battle_field/UIBattleFieldPanel.h"
#include "tools/drive/Driver.h"

// Opening the battle field's map in the running game with its local backend, every region's flag held by one
// of the world's troops, until the last region's flag shows. The budget is 50 ms for the first opening, which
// builds the panel, and 16 ms after.

namespace ember {
namespace {

constexpr int REGION_COUNT = 4;

void HoldEveryFlag(Driver& driver) {
    driver.Backend()->Operate([](backend::Context& context) {
        const backend::FlagBattles::Field field =
            backend::FlagBattles::BattleFieldOf(context, backend::Server::ID);
        const std::vector<backend::Row> troops = context.db.Rows(
            "SELECT id FROM shock_troops WHERE is_world = 1 AND server = ? ORDER BY id LIMIT ?",
            {backend::Server::ID, REGION_COUNT});
        for (int region = 0; region < REGION_COUNT && !troops.empty(); ++region) {
            backend::FlagBattles::OfferFreeFlag(context, field, region,
                                                troops[static_cast<size_t>(region) % troops.size()].Int("id"),
                                                context.now);
        }
    });
}

void FlagMapOpen(benchmark::State& state) {
    TimePanelOpening(
        state, HoldEveryFlag, [](Driver&) { UIManagedPanel::Get<UIBattleFieldPanel>()->Open(true, false); },
        "UIBattleFieldPanel/earthFlag/_textName");
}

// 0 is the first opening, 1 an opening after that.
BENCHMARK(FlagMapOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace ember
