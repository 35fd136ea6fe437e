#include <benchmark/benchmark.h>

#include "engine/graphics/Screen.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/RectTransform.h"
#include "tests/support/TestEngine.h"

namespace ember {

namespace {

void ShowGallery(TestEngine& engine) {
    Templates::Define("GalleryCanvas", "<Canvas><Gallery/><GalleryPopup/></Canvas>");
    Templates::Instantiate("GalleryCanvas");
    engine.Step();
}

void WidgetsIdleFrame(benchmark::State& state) {
    TestEngine engine;
    ShowGallery(engine);
    for (auto _ : state) {
        engine.Step();
    }
}

void WidgetsFullRelayout(benchmark::State& state) {
    TestEngine engine;
    ShowGallery(engine);
    const auto rects = Node::FindComponents<RectTransform>();
    for (auto _ : state) {
        std::ranges::for_each(rects, &RectTransform::InvalidateLayout);
        engine.Step();
    }
    state.counters["rects"] = static_cast<double>(rects.size());
}

void WidgetsDraw(benchmark::State& state) {
    TestEngine engine;
    ShowGallery(engine);
    for (auto _ : state) {
        Screen::Draw();
    }
}

BENCHMARK(WidgetsIdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(WidgetsFullRelayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(WidgetsDraw)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace ember
