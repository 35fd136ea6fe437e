#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"

namespace ember {

/// Reads a time that a record holds in the general form of `DateTime::ToString`.
DateTime ParseStoredTime(const std::optional<std::string>& text, DateTime fallback = DateTime::MinValue());

}  // namespace ember
