#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "screens/hud/MainEntries.h"
#include "screens/hud/UIMainTabView.h"
#include "screens/quick_menu/QuickMenuType.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ScriptLine.h"

// Every screen that the main screen leads to, opened in the running game: the views of its tabs and the
// panels behind its side buttons and quick-menu entries. Each must be up within a frame, 16 ms, and within
// 50 ms the first time, when it is built. An opening is the call and the frame that shows the screen.

namespace ember {
namespace {

constexpr int SIDE_BUTTON_COUNT = static_cast<int>(SideButtonType::SPECIAL_APPEARANCE_STATS) + 1;
constexpr MainTabType FIRST_TAB = MainTabType::CHARACTER;
constexpr MainTabType LAST_TAB = MainTabType::MENU;
constexpr int SETTLING_FRAMES = 3;

struct Entry {
    std::string name;
    std::function<void()> open;
    std::function<void()> close;
};

void Run(Driver& driver, const std::string& text) {
    ScriptLine line(text);
    FindCommand(line.Word()).run(driver, line);
}

void PressTab(MainTabType tab) {
    if (auto* tabs = Node::FindComponent<UIMainTabView>()) {
        tabs->OnTabBtnClick(tab);
    }
}

std::vector<Entry> Entries() {
    std::vector<Entry> entries;
    for (int tab = static_cast<int>(FIRST_TAB); tab <= static_cast<int>(LAST_TAB); ++tab) {
        const auto type = static_cast<MainTabType>(tab);
        if (MainEntries::HasTab(type)) {
            // A second press on the open tab closes it.
            entries.push_back({std::string(MainEntries::TabView(type)), [type] { PressTab(type); },
                               [type] { PressTab(type); }});
        }
    }
    for (int button = 0; button < SIDE_BUTTON_COUNT; ++button) {
        if (const MainEntries::Opener& opener =
                MainEntries::SideButton(static_cast<SideButtonType>(button))) {
            entries.push_back({"side button " + std::to_string(button), [&opener] { opener({}); }, PopPanel});
        }
    }
    for (int entry = 0; entry < QUICK_MENU_TYPE_COUNT; ++entry) {
        if (const MainEntries::Opener& opener = MainEntries::QuickMenu(static_cast<QuickMenuType>(entry))) {
            entries.push_back({"quick menu " + std::to_string(entry), [&opener] { opener({}); }, PopPanel});
        }
    }
    return entries;
}

double OpeningMilliseconds(Driver& driver, const Entry& entry) {
    const auto start = std::chrono::steady_clock::now();
    entry.open();
    driver.Step();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;

    entry.close();
    for (int frame = 0; frame < SETTLING_FRAMES; ++frame) {
        driver.Step();
    }
    return spent.count();
}

struct Slowest {
    double milliseconds = 0;
    std::string name;

    void Take(double spent, const std::string& entry) {
        if (spent > milliseconds) {
            milliseconds = spent;
            name = entry;
        }
    }
};

void EveryPanelOpen(benchmark::State& state) {
    const TemporaryFolder folder;
    Driver driver({.dataFolder = folder.Path(), .seed = 3}, DEFAULT_DISPLAY_SIZE);
    Run(driver, "enter");
    const std::vector<Entry> entries = Entries();
    Slowest first;
    Slowest later;
    for (auto iteration : state) {
        for (const Entry& entry : entries) {
            first.Take(OpeningMilliseconds(driver, entry), entry.name);
            later.Take(OpeningMilliseconds(driver, entry), entry.name);
        }
    }
    driver.Finish();
    state.counters["screens"] = static_cast<double>(entries.size());
    state.counters["slowest_first_ms"] = first.milliseconds;
    state.counters["slowest_later_ms"] = later.milliseconds;
    state.SetLabel("first: " + first.name + ", later: " + later.name);
}
BENCHMARK(EveryPanelOpen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace ember
