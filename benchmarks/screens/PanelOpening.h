#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "engine/platform/SystemLanguage.h"

namespace ember {

class Driver;

/// Times the opening of a panel in the running game until a node of `row` is there, then closes it with the
/// back key, out of the timing. Argument 0 of the benchmark times the first opening, which builds the panel;
/// any other value times an opening after one. `prepare` gives the player what the panel lists, once the
/// main screen is up. The game runs on a device set to `language`.
void TimePanelOpening(benchmark::State& state, const std::function<void(Driver&)>& prepare,
                      const std::function<void(Driver&)>& open, const std::string& row,
                      SystemLanguage language = SystemLanguage::English);

}  // namespace ember
