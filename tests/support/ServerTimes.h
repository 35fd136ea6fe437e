#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

namespace ember {

/// A server time in UTC text, as the server writes it, from a Korean time.
inline std::string ServerText(DateTime kst) {
    return (kst - TimeSpan::FromHours(9)).ToString("o");
}

}  // namespace ember
