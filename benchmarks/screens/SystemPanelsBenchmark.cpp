#include <benchmark/benchmark.h>

#include <optional>

#include "backend/LocalBackend.h"
#include "backend/routes/Mails.h"
#include "tables/GameVariables.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "tools/drive/NodeQuery.h"

// Opening the options popup, the mailbox with 100 mails and the missions panel in the running game, until
// their rows are filled. The first opening builds the panel; the budget is 50 ms for it and 16 ms after.

namespace ember {
namespace {

constexpr double PATIENCE_SECONDS = 30;
constexpr int MAIL_COUNT = 100;

void SendMails(Driver& driver) {
    driver.Backend()->Operate([](backend::Context& context) {
        for (int i = 0; i < MAIL_COUNT; ++i) {
            backend::Mails::Send(context, 1,
                                 {.bundle = {.itemId = static_cast<int>(GameVariables::GoldItemId),
                                             .message = "Gold",
                                             .itemCount = 10}});
        }
    });
}

void OpenPanel(benchmark::State& state, const std::string& panel, const std::string& row, bool withMails) {
    const TemporaryFolder folder;
    Driver driver({.dataFolder = folder.Path(), .seed = 3}, DEFAULT_DISPLAY_SIZE);
    RunCommand(driver, "enter");
    if (withMails) {
        SendMails(driver);
    }
    const bool isFirst = state.range(0) == 0;
    if (!isFirst) {
        RunCommand(driver, "open " + panel);
        driver.WaitUntil([&] { return !FindNodes(row).empty(); }, PATIENCE_SECONDS);
        RunCommand(driver, "back");
        driver.Step();
    }
    for (auto iteration : state) {
        RunCommand(driver, "open " + panel);
        if (!driver.WaitUntil([&] { return !FindNodes(row).empty(); }, PATIENCE_SECONDS)) {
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

void OptionPopupOpen(benchmark::State& state) {
    OpenPanel(state, "UIOptionPopup", "UIOptionPopupSlot", false);
}

void MailboxOpen(benchmark::State& state) {
    OpenPanel(state, "UIMailInfoPopup", "UIMailInfoPopupSlot", true);
}

void MissionPanelOpen(benchmark::State& state) {
    OpenPanel(state, "UIMissionInfoPanel", "UIMissionInfoPanelSlot", false);
}

// 0 is the first opening, 1 an opening after that.
BENCHMARK(OptionPopupOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(MailboxOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(MissionPanelOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace ember
