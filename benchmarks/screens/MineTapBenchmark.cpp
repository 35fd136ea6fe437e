#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "backend/LocalBackend.h"
#include "backend/common/Contenders.h"
#include "backend/routes/DemonTown.h"
#include "engine/json/Json.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/ports/DemonTownScreens.h"
#include "screens/demon_town/DemonTownBuildingMine.h"
#include "session/QXVantelManager.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

// A dig in the mine of the running game with its local backend: the frames from the one whose tap sent the
// request until the block shows what the server uncovered. The reply comes between two frames, so the block
// must answer in the first frame after it.

namespace ember {
namespace {

constexpr int SEED = 3;
constexpr int MINE_LEVEL = 3;
constexpr int PICKAXES = 10000;
/// Far more frames than a dig takes, so that one that never answers fails the run.
constexpr int MOST_FRAMES = 600;
constexpr int SETTLE_FRAMES = 30;

/// A floor of demon ore without a goal, all covered, and pickaxes for every dig of the run.
void CoverTheFloor(Driver& driver) {
    const int character = QXVantelManager::Instance().CharacterId();
    vantel::ResponseGetMyDemonTown town;
    driver.Backend()->Operate([character, &town](backend::Context& context) {
        context.db.Run("REPLACE INTO demon_town_buildings VALUES (?, ?, ?, 0)",
                       {character, static_cast<int>(DemonTownBuildingType::Mine), MINE_LEVEL});
        const std::vector<int> hidden(vantel::MineDto::CELLS,
                                      static_cast<int>(vantel::MineBlockType::DemonOre));
        const std::vector<int> shown(vantel::MineDto::CELLS,
                                     static_cast<int>(vantel::MineBlockType::Undefined));
        context.db.Run("REPLACE INTO demon_town_mines VALUES (?, 1, ?, ?, 0, ?, 0, 0, 0, 0)",
                       {character, Json::Write(hidden), Json::Write(shown),
                        backend::Contenders::KoreanDayStart(context.now)});
        backend::DemonTown::Settle(context, character);
        const int held = backend::DemonTown::Stock(context, character, backend::DemonTown::PICKAXE).amount;
        backend::DemonTown::AddToStock(context, character, backend::DemonTown::PICKAXE, PICKAXES - held);
        town = backend::DemonTown::Town(context, character);
    });
    Player::DemonTown::Init(town);
}

DemonTownBuildingMine* OpenMine(Driver& driver) {
    OpenDemonTownScreen(DemonTownBuildingType::Mine);
    for (int frame = 0; frame < SETTLE_FRAMES; ++frame) {
        driver.Step();
    }
    const std::vector<DemonTownBuildingMine*> mines = Node::FindComponents<DemonTownBuildingMine>();
    return mines.empty() ? nullptr : mines.front();
}

void TapBlock(DemonTownBuildingMine& mine, int index) {
    Node& block = *mine.GetNode().FindDescendant("_viewMineBlocks")->Child(index);
    block.FindDescendant("_buttonBlcok")->GetComponent<Button>()->clicked.Emit();
}

void MineTapAnswer(benchmark::State& state) {
    const TemporaryFolder folder;
    Driver driver({.dataFolder = folder.Path(), .seed = SEED}, DEFAULT_DISPLAY_SIZE);
    RunCommand(driver, "enter");
    CoverTheFloor(driver);
    DemonTownBuildingMine* mine = OpenMine(driver);
    if (!mine) {
        state.SkipWithError("the mine did not open");
        driver.Finish();
        return;
    }
    int slowest = 0;
    int index = 0;
    for (auto iteration : state) {
        if (index == vantel::MineDto::CELLS) {
            state.PauseTiming();
            CoverTheFloor(driver);
            mine->Show(static_cast<int>(DemonTownBuildingType::Mine));
            for (int frame = 0; frame < SETTLE_FRAMES; ++frame) {
                driver.Step();
            }
            index = 0;
            state.ResumeTiming();
        }
        const int row = index / vantel::MineDto::COLUMNS;
        const int column = index % vantel::MineDto::COLUMNS;
        TapBlock(*mine, index);
        int frames = 0;
        while (!mine->Block(row, column).isOpen() && frames < MOST_FRAMES) {
            driver.Step();
            ++frames;
        }
        if (frames == MOST_FRAMES) {
            state.SkipWithError("the block never showed what it held");
            break;
        }
        slowest = std::max(slowest, frames);
        ++index;
        state.PauseTiming();
        // The rewards rise and are granted; the next tap finds the input free.
        for (int frame = 0; frame < SETTLE_FRAMES; ++frame) {
            driver.Step();
        }
        state.ResumeTiming();
    }
    driver.Finish();
    // The frame that sent the request is not one after the reply.
    state.counters["frames_after_reply"] = std::max(slowest - 1, 0);
}

BENCHMARK(MineTapAnswer)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
}  // namespace ember
