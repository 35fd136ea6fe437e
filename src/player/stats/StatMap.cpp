/*
 * Maps the widely spaced stat numbers to slots of a flat array and does the arithmetic on it. One
 * layout, built on first use and shared by all maps, gives a stat the same slot everywhere, so two
 * maps can be added slot by slot without a look at types. Slot 0 belongs to no stat: unknown types
 * are sent there, and `Set` drops what is meant for it.
 */
#include "player/stats/StatMap.h"

namespace ember {
namespace {

constexpr size_t NO_STAT = 0;

/// The numbers of the stats run into the thousands with wide gaps, so they are mapped to dense indices.
struct Layout {
    std::vector<StatType> typeByIndex{StatType::NONE};
    std::vector<uint8_t> indexByNumber;

    Layout() {
        for (const StatType type : EnumValues<StatType>()) {
            if (type > StatType::NONE) {
                Append(type);
            }
        }
        // The count includes the entry for `NONE`, so a capacity of 240 leaves room for 239 real
        // stats.
        if (typeByIndex.size() > StatMap::CAPACITY) {
            throw OverflowError("There are more stat types than a StatMap has room for");
        }
    }

    void Append(StatType type) {
        const auto number = static_cast<size_t>(type);
        // Numbers that are skipped get `NO_STAT`. If the first stat had number 5, the list would
        // grow to 6 entries, with 0 to 4 at `NO_STAT` and entry 5 holding index 1.
        indexByNumber.resize(std::max(indexByNumber.size(), number + 1), NO_STAT);
        indexByNumber[number] = static_cast<uint8_t>(typeByIndex.size());
        typeByIndex.push_back(type);
    }
};

// Indices are stored in one byte; with a larger capacity they could wrap and make two stats share
// a slot.
static_assert(StatMap::CAPACITY <= std::numeric_limits<uint8_t>::max());

const Layout& TheLayout() {
    static const Layout layout;
    return layout;
}

}  // namespace

StatMap::Position::Position(StatType type) {
    const std::vector<uint8_t>& indices = TheLayout().indexByNumber;
    const auto number = static_cast<size_t>(type);
    // A number past the end has no entry to read. A negative one turns into a huge `size_t` and so
    // ends here too.
    index = number < indices.size() ? indices[number] : NO_STAT;
}

void StatMap::Set(Position position, double value) {
    if (position.index != NO_STAT) {
        values[position.index] = value;
    }
}

void StatMap::AddAll(std::span<const StatData> stats) {
    for (const StatData& stat : stats) {
        Add(stat);
    }
}

StatMap& StatMap::operator+=(const StatMap& other) {
    std::ranges::transform(values, other.values, values.begin(), std::plus());
    return *this;
}

StatMap& StatMap::operator-=(const StatMap& other) {
    std::ranges::transform(values, other.values, values.begin(), std::minus());
    return *this;
}

std::vector<StatData> StatMap::Entries() const {
    std::vector<StatData> entries;
    // The first type is `NONE`, which reads as 0 and so is never listed.
    for (const StatType type : TheLayout().typeByIndex) {
        if (const double value = (*this)[type]; value != 0) {
            entries.push_back({type, value});
        }
    }
    return entries;
}

}  // namespace ember
