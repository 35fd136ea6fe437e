/*
 * Times one frame of scrolling a list, with and without drawing, for 20 rows and for 10,000, so
 * that the two lengths can be compared. ShowList builds the list from a template and gives it a
 * function that fills a row; ScrollToAndFro then moves it a fixed step an iteration. The number of
 * nodes in its content is reported beside the time.
 */
#include <benchmark/benchmark.h>

#include "engine/graphics/Screen.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "tests/support/TestEngine.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {

namespace {

constexpr int SHORT_LIST = 20;
constexpr int LONG_LIST = 10'000;

/// A brisk flick, over a stretch that the short list has too.
constexpr float UNITS_PER_FRAME = 40;
constexpr float STRETCH = 600;

UIReuseScrollView& ShowList(int rows) {
    Templates::Define("ListCanvas", R"(
        <Canvas>
          <ReuseList height="1000">
            <ListRow><Text name="label" width="fill"/><SmallButton text="Inspect"/></ListRow>
          </ReuseList>
        </Canvas>)");
    auto& list = *Templates::Instantiate("ListCanvas")->GetComponentInChildren<UIReuseScrollView>();

    const auto fill = [](int index, RectTransform& row) {
        row.GetNode().Find("label")->GetComponent<Text>()->SetText(Format("Rank {0:D4}", index));
    };
    // The count is captured by value, because the list still asks for it after this function has
    // returned.
    list.Init<RectTransform>(&list, fill, [rows] { return rows; });
    list.Refresh(true);
    return list;
}

/// Scrolls to and fro in the middle of the list, one frame an iteration.
void ScrollToAndFro(benchmark::State& state, bool draws) {
    TestEngine engine;
    ScrollView& scroll = ShowList(static_cast<int>(state.range(0))).ScrollRect();
    engine.Step();

    // Centres the stretch in the scrollable range: content 2,000 high in a viewport of 1,000 gives
    // (2000 - 1000 - 600) / 2 = 200, so the position runs from 200 to 800.
    const float start = (scroll.Content().Height() - scroll.Viewport().Height() - STRETCH) / 2;
    float travelled = 0;
    for (auto _ : state) {
        travelled = Repeat(travelled + UNITS_PER_FRAME, 2 * STRETCH);
        scroll.SetContentPosition({0, start + PingPong(travelled, STRETCH)});
        engine.Step();
        if (draws) {
            Screen::Draw();
        }
    }
    state.counters["items"] = scroll.Content().GetNode().ChildCount();
}

void ListScroll(benchmark::State& state) {
    ScrollToAndFro(state, false);
}

void ListScrollAndDraw(benchmark::State& state) {
    ScrollToAndFro(state, true);
}

BENCHMARK(ListScroll)->Arg(SHORT_LIST)->Arg(LONG_LIST)->Unit(benchmark::kMicrosecond);
BENCHMARK(ListScrollAndDraw)->Arg(SHORT_LIST)->Arg(LONG_LIST)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace ember
