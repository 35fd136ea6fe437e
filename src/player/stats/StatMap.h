#pragma once

#include <array>
#include <span>
#include <vector>

#include "tables/values/StatData.h"

namespace ember {

/// A value for every stat, in one flat array; all are 0 at first. `NONE` and numbers that name no stat always
/// read as 0, and what is put under them is dropped.
class StatMap {
public:
    /// Where a stat lies in every map. Work it out once to read the same stat from many.
    class Position {
    public:
        Position(StatType type);

    private:
        friend class StatMap;

        size_t index = 0;
    };

    double operator[](Position position) const { return values[position.index]; }

    void Set(Position position, double value);
    void Add(Position position, double value) { Set(position, (*this)[position] + value); }
    void Add(StatData stat) { Add(stat.Type, stat.Value); }
    void AddAll(std::span<const StatData> stats);
    void Clear() { values = {}; }

    StatMap& operator+=(const StatMap& other);
    StatMap& operator-=(const StatMap& other);

    /// The stats that are not 0, in the order of `StatType`.
    std::vector<StatData> Entries() const;

    bool operator==(const StatMap&) const = default;

    /// Room for every value of `StatType`.
    static constexpr size_t CAPACITY = 240;

private:
    std::array<double, CAPACITY> values{};
};

}  // namespace ember
