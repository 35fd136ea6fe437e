#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace ember {

class Driver;

/// Times the opening of a panel in the running game until a node of `row` is there, then closes it with the
/// back key, out of the timing. Argument 0 of the benchmark times the first opening, which builds the panel;
/// any other value times an opening after one. `prepare` gives the player what the panel lists, once the
/// main screen is up. The game runs on a device set to English.
void TimePanelOpening(benchmark::State& state, const std::function<void(Driver&)>& prepare,
                      const std::function<void(Driver&)>& open, const std::string& row);

/// Compares the first opening of a panel in Korean with that in English, each in a fresh game: the counter
/// korean_over_english, the median of each language. It reads the processor time of this thread, which
/// builds the panel and shapes its texts; the backend's answer, the same in either language, would only
/// blur it.
void CompareFirstOpeningInKorean(benchmark::State& state, const std::function<void(Driver&)>& prepare,
                                 const std::function<void(Driver&)>& open, const std::string& row);

}  // namespace ember
