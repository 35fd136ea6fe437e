#pragma once

// Only what nearly every file needs and what rarely changes: an edit here rebuilds everything.

// The library's own stable_sort calls a deprecated function, and clang would blame us for it.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
#include <algorithm>
#pragma clang diagnostic pop

#include <any>
#include <array>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "engine/async/Wait.h"
#include "engine/base/Color.h"
#include "engine/base/DateTime.h"
#include "engine/base/Decimal.h"
#include "engine/base/Enum.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/base/MathUtil.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/OrderedSet.h"
#include "engine/base/Resettable.h"
#include "engine/base/TextId.h"
#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/scene/Bindings.h"
