#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "engine/platform/SystemLanguage.h"

namespace ember {

/// The processor time of this thread: on a shared machine the wall clock also counts other people's work.
double ThreadSeconds();
/// The processor time of every thread of this process, the local backend's and the workers' too.
double ProcessSeconds();

/// Seconds of something measured once on a device set to the language. It throws when it cannot be measured.
using LanguageMeasure = std::function<double(SystemLanguage)>;

/// Two figures measured apart, each in a process of its own, differ by whatever else the machine did
/// meanwhile. So the two languages take turns in one process, after a measure in each has loaded what a
/// process loads once, and each goes first in every other round. Other work only ever adds to a measure, so
/// the counter korean_over_english is the fastest Korean measure over the fastest English one.
void CompareKoreanWithEnglish(benchmark::State& state, const LanguageMeasure& measure, int rounds);

}  // namespace ember
