#pragma once

#include <bitset>
#include <optional>

#include "engine/json/JsonValue.h"
#include "tables/types/ContentsLockType.h"

namespace ember {

namespace vantel {
struct ContentsLock;
}

/// The operator's switches, one for each content that can be turned off. Despite its name it is not saved.
class ContentsLockSaveData {
public:
    static constexpr size_t FLAG_COUNT = 71;

    /// The flags come oldest first. The map form and the snapshots know only this many.
    static constexpr size_t EARLY_FLAG_COUNT = 33;

    /// Absent for a content that is not among the first `flagCount`.
    std::optional<bool> IsLocked(ContentsLockType type, size_t flagCount) const;

    void CopyFrom(const vantel::ContentsLock& row, size_t flagCount);

    /// Takes the early flags by their names. One that is missing is off.
    void CopyFrom(const JsonObject& flagsByName);

private:
    std::bitset<FLAG_COUNT> flags;
};

}  // namespace ember
