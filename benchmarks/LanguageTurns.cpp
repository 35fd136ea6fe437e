/*
 * Reads processor clocks and turns repeated measures of two languages into one ratio.
 * CompareKoreanWithEnglish has KoreanOverEnglish collect one value per language and round, then
 * Picked reduces each list to the figure that is divided.
 */
#include "benchmarks/LanguageTurns.h"

#include <algorithm>
#include <ctime>
#include <exception>
#include <vector>

namespace ember {
namespace {

constexpr double NANOSECONDS_PER_SECOND = 1e9;

double SecondsOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / NANOSECONDS_PER_SECOND;
}

// Takes a copy, so sorting leaves the caller's order alone. Four values 4, 1, 3, 2 sort to 1, 2,
// 3, 4, and the mean of the middle two is 2.5. An empty list has no median.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Picked(const std::vector<double>& values, LanguagePick pick) {
    return pick == LanguagePick::Fastest ? std::ranges::min(values) : Median(values);
}

// The first two results are dropped on purpose. Rounds must be at least 1, since both picks need a
// value.
double KoreanOverEnglish(const LanguageMeasure& measure, int rounds, LanguagePick pick) {
    measure(SystemLanguage::English);
    measure(SystemLanguage::Korean);
    std::vector<double> english;
    std::vector<double> korean;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            english.push_back(measure(SystemLanguage::English));
            korean.push_back(measure(SystemLanguage::Korean));
        } else {
            korean.push_back(measure(SystemLanguage::Korean));
            english.push_back(measure(SystemLanguage::English));
        }
    }
    return Picked(korean, pick) / Picked(english, pick);
}

}  // namespace

double ThreadSeconds() {
    return SecondsOf(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessSeconds() {
    return SecondsOf(CLOCK_PROCESS_CPUTIME_ID);
}

void CompareKoreanWithEnglish(benchmark::State& state, const LanguageMeasure& measure, int rounds,
                              LanguagePick pick) {
    for (auto iteration : state) {
        try {
            state.counters["korean_over_english"] = KoreanOverEnglish(measure, rounds, pick);
        } catch (const std::exception& error) {
            // A measure that throws marks the benchmark as failed with its message, rather than
            // ending the whole run.
            state.SkipWithError(error.what());
            break;
        }
    }
}

}  // namespace ember
