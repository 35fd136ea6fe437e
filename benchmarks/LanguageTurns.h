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

/// The measure of a language that the comparison takes.
enum class LanguagePick {
    /// For a measure long enough to even out the machine's moments: other work only ever adds to it.
    Fastest,
    /// For a measure of a few milliseconds, or one spread over several threads, whose fastest is a rare quiet
    /// moment of a busy machine, one that the other language may not have had.
    Median,
};

/// Two figures measured apart, each in a process of its own, differ by whatever else the machine did
/// meanwhile. So the two languages take turns in one process, after a measure in each has loaded what a
/// process loads once, and each goes first in every other round: the counter korean_over_english is the
/// picked Korean measure over the picked English one.
void CompareKoreanWithEnglish(benchmark::State& state, const LanguageMeasure& measure, int rounds,
                              LanguagePick pick);

}  // namespace ember
