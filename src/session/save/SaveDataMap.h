#pragma once

#include <functional>
#include <string>

#include "engine/base/OrderedMap.h"

namespace ember {

/// The records of one upload: JSON texts by their keys in the cloud copy.
using SaveDataMap = OrderedMap<std::string, std::string>;

/// Hears whether the server stored an upload.
using SaveCallback = std::function<void(bool)>;

}  // namespace ember
