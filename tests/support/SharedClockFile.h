#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/platform/Files.h"

namespace ember {

/// Writes a shared clock's file at that time, as a test harness makes one.
inline void WriteSharedClock(const std::string& path, DateTime utc) {
    const int64_t ticks = utc.Ticks();
    Files::Write(path, std::string_view(reinterpret_cast<const char*>(&ticks), sizeof ticks),
                 {.durable = false});
}

}  // namespace ember
