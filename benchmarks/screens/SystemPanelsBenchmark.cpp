#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "backend/LocalBackend.h"
#include "backend/common/Mails.h"
#include "benchmarks/screens/PanelOpening.h"
#include "tables/GameVariables.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

// Opening the options popup, the mailbox with 100 mails and the missions panel in the running game, until
// their rows are filled. The first opening builds the panel; the budget is 50 ms for it and 16 ms after. In
// Korean, whose texts are shaped from other fonts, a first opening stays within a tenth of the English one
// (korean_over_english).

namespace ember {
namespace {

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

std::function<void(Driver&)> Opening(const std::string& panel) {
    return [panel](Driver& driver) { RunCommand(driver, "open " + panel); };
}

void TimeOpen(benchmark::State& state, const std::string& panel, const std::string& row, bool withMails) {
    TimePanelOpening(state, withMails ? SendMails : nullptr, Opening(panel), row);
}

void CompareOpenInKorean(benchmark::State& state, const std::string& panel, const std::string& row,
                         bool withMails) {
    CompareFirstOpeningInKorean(state, withMails ? SendMails : nullptr, Opening(panel), row);
}

void OptionPopupOpen(benchmark::State& state) {
    TimeOpen(state, "UIOptionPopup", "UIOptionPopupSlot", false);
}

void MailboxOpen(benchmark::State& state) {
    TimeOpen(state, "UIMailInfoPopup", "UIMailInfoPopupSlot", true);
}

void OptionPopupOpenInKorean(benchmark::State& state) {
    CompareOpenInKorean(state, "UIOptionPopup", "UIOptionPopupSlot", false);
}

void MailboxOpenInKorean(benchmark::State& state) {
    CompareOpenInKorean(state, "UIMailInfoPopup", "UIMailInfoPopupSlot", true);
}

void MissionPanelOpen(benchmark::State& state) {
    TimeOpen(state, "UIMissionInfoPanel", "UIMissionInfoPanelSlot", false);
}

// 0 is the first opening, 1 an opening after that.
BENCHMARK(OptionPopupOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(MailboxOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(MissionPanelOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
// Each compares first openings.
BENCHMARK(OptionPopupOpenInKorean)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK(MailboxOpenInKorean)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace ember
