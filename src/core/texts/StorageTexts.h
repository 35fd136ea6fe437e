#pragma once

#include "engine/base/TextId.h"
#include "engine/platform/StorageFaults.h"

namespace ember {

/// What the player is told when the disk refuses the game's writes for this reason.
constexpr TextId StorageFaultText(StorageFault fault) {
    constexpr TextId DISK_FULL_TEXT{99101};
    constexpr TextId READ_ONLY_TEXT{99102};
    return fault == StorageFault::FULL ? DISK_FULL_TEXT : READ_ONLY_TEXT;
}

/// What the player is told when the disk's refusal keeps the game from starting.
constexpr TextId StartFailureText(StorageFault fault) {
    constexpr TextId DISK_FULL_TEXT{99103};
    constexpr TextId READ_ONLY_TEXT{99104};
    return fault == StorageFault::FULL ? DISK_FULL_TEXT : READ_ONLY_TEXT;
}

/// What the player is told when the disk's refusal stops the start at a step that may be tried again.
constexpr TextId RetryStartText(StorageFault fault) {
    constexpr TextId DISK_FULL_TEXT{99105};
    constexpr TextId READ_ONLY_TEXT{99106};
    return fault == StorageFault::FULL ? DISK_FULL_TEXT : READ_ONLY_TEXT;
}

}  // namespace ember
