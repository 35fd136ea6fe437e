#pragma once

#include "engine/base/Random.h"

namespace ember::Common {

/// Picks an index with a chance in proportion to its weight; -1 when there is no weight at all.
int GetIndexOfChances(const std::vector<int>& chances);

/// Shuffles in place.
template <class T>
std::vector<T>& RandomSorting(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[Random::Range(0, count)], list[count - 1]);
    }
    return list;
}

}  // namespace ember::Common
