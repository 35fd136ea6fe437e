#pragma once

#include <cstdint>

namespace ember {

/// One artifact slot of an aide.
struct EquippedArtifactData {
    int64_t ArtifactId = 0;
    int SlotIndex = 0;
    bool IsLocked = false;
};

}  // namespace ember
