#pragma once

#include "engine/base/OrderedMap.h"

namespace ember {

/// A map keyed by an enumeration, for a format that writes those keys as numbers and not by name.
template <class Enum, class Value>
struct NumberKeyedMap : OrderedMap<Enum, Value> {
    using written_key_type = int;
    using OrderedMap<Enum, Value>::OrderedMap;
};

}  // namespace ember
