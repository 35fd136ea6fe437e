#pragma once

#include <cstdint>
#include <memory>

namespace ember {

/// A stream of random numbers. A test can derive one that gives just the draws it wants.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    /// From 0 up to, but never, 1.
    virtual double NextDouble() = 0;

    /// Never `max`. An empty range gives `min`.
    int Range(int min, int max);
    int64_t Range(int64_t min, int64_t max);
    /// Both ends can come up.
    float Range(float min, float max);
    double Range(double min, double max);
};

/// The same seed gives the same numbers on every machine. Not for secrets.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed) : state(seed) {}

    double NextDouble() override;

private:
    uint64_t state;
};

/// The game's own stream, for the main thread. Other threads keep a `SeededRandom` of their own.
/// Until it is seeded, and again after `ResetStatics`, it differs from run to run.
namespace Random {

void Seed(uint64_t seed);
void SetSource(std::unique_ptr<RandomSource> source);
RandomSource& Source();

/// Never `max`. An empty range gives `min`.
int Range(int min, int max);
int64_t Range(int64_t min, int64_t max);
/// Both ends can come up.
float Range(float min, float max);
double Range(double min, double max);
/// From 0 to 1, both included.
float Value();

}  // namespace Random
}  // namespace ember
