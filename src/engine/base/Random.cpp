/*
 * Turns draws from 0 up to 1 into numbers within a range; NextDouble is all that a source has to
 * supply. The functions of `Random` pass their calls to one shared source, which Source creates
 * with a random seed if none has been set.
 */
#include "engine/base/Random.h"

#include <algorithm>
#include <random>

#include "engine/base/Resettable.h"

namespace ember {
namespace {

constinit Resettable<std::unique_ptr<RandomSource>> current;

}  // namespace

int RandomSource::Range(int min, int max) {
    // In 64 bits the difference of two ints can't overflow, and the result fits an int again.
    return static_cast<int>(Range(int64_t{min}, int64_t{max}));
}

int64_t RandomSource::Range(int64_t min, int64_t max) {
    if (max <= min) {
        return min;
    }
    const auto count = static_cast<uint64_t>(max - min);
    const auto step = static_cast<uint64_t>(NextDouble() * static_cast<double>(count));
    // For 3 to 7, a draw of 0.6 gives 4 * 0.6 = 2.4, so step 2 and result 5. The cap keeps `max`
    // out even if the product reaches `count`.
    return min + static_cast<int64_t>(std::min(step, count - 1));
}

float RandomSource::Range(float min, float max) {
    // Rounding to float can lift a draw just below `max` up to `max` itself.
    return static_cast<float>(Range(double{min}, double{max}));
}

double RandomSource::Range(double min, double max) {
    return min + (max - min) * NextDouble();
}

// SplitMix64. The top 53 bits fill a double.
double SeededRandom::NextDouble() {
    state += 0x9E3779B97F4A7C15;
    uint64_t mixed = state;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    mixed ^= mixed >> 31;
    // The largest result is 1 - 2^-53, so 1 can't come up.
    return static_cast<double>(mixed >> 11) * 0x1p-53;
}

void Random::Seed(uint64_t seed) {
    SetSource(std::make_unique<SeededRandom>(seed));
}

void Random::SetSource(std::unique_ptr<RandomSource> source) {
    // The former source is destroyed here, so references that Source returned earlier must not be
    // used again. A null source makes the next use seed a new one.
    current = std::move(source);
}

RandomSource& Random::Source() {
    if (!*current) {
        Seed(std::random_device()());
    }
    return **current;
}

int Random::Range(int min, int max) {
    return Source().Range(min, max);
}

int64_t Random::Range(int64_t min, int64_t max) {
    return Source().Range(min, max);
}

float Random::Range(float min, float max) {
    return Source().Range(min, max);
}

double Random::Range(double min, double max) {
    return Source().Range(min, max);
}

float Random::Value() {
    return Range(0.f, 1.f);
}

}  // namespace ember
