/*
 * Measures the widget gallery in three states: stepped with nothing changed, stepped after every
 * rect is invalidated, and drawn repeatedly without a step. Each benchmark builds its own engine
 * and shows the gallery before its timed loop, so that setup stays out of the times.
 */
#include <benchmark/benchmark.h>

#include "engine/graphics/Screen.h"
#include "engine/graphics/TextLayout.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/RectTransform.h"
#include "tests/support/TestEngine.h"

namespace ember {

namespace {

void ShowGallery(TestEngine& engine) {
    Templates::Define("GalleryCanvas", "<Canvas><Gallery/><GalleryPopup/></Canvas>");
    Templates::Instantiate("GalleryCanvas");
    // This step runs the gallery's first frame here, so its work falls before the counts that
    // callers take next.
    engine.Step();
}

/// A frame in which nothing changes should arrange and shape nothing: the counters say how much it did.
void WidgetsIdleFrame(benchmark::State& state) {
    TestEngine engine;
    ShowGallery(engine);
    const int64_t arranged = Layout::ArrangeCount();
    const int64_t shaped = TextLayout::ShapingCount();
    for (auto _ : state) {
        engine.Step();
    }
    // Divides a total by the iterations: 50 arrangements over 100 frames would read 0.5.
    const auto perFrame = benchmark::Counter::kAvgIterations;
    state.counters["arranged"] =
        benchmark::Counter(static_cast<double>(Layout::ArrangeCount() - arranged), perFrame);
    state.counters["shaped"] =
        benchmark::Counter(static_cast<double>(TextLayout::ShapingCount() - shaped), perFrame);
}

void WidgetsFullRelayout(benchmark::State& state) {
    TestEngine engine;
    ShowGallery(engine);
    // Gathered once, so the search is not timed; the loop relies on these rects outliving every
    // step.
    const auto rects = Node::FindComponents<RectTransform>();
    for (auto _ : state) {
        // Needed before each step, or later iterations would measure an idle frame.
        std::ranges::for_each(rects, &RectTransform::InvalidateLayout);
        engine.Step();
    }
    state.counters["rects"] = static_cast<double>(rects.size());
}

/// A still frame is shown again without being drawn: the counter says how many were drawn afresh.
void WidgetsDraw(benchmark::State& state) {
    TestEngine engine;
    ShowGallery(engine);
    const int64_t drawn = Screen::RenderedFrames();
    for (auto _ : state) {
        Screen::Draw();
    }
    state.counters["drawn"] = benchmark::Counter(static_cast<double>(Screen::RenderedFrames() - drawn),
                                                 benchmark::Counter::kAvgIterations);
}

BENCHMARK(WidgetsIdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(WidgetsFullRelayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(WidgetsDraw)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace ember
