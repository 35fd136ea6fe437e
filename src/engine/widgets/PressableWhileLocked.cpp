/*
 * Counts the enabled components in one shared number, raised by `OnEnable` and lowered by
 * `OnDisable`, for `AnyOpen` to test.
 */
#include "engine/widgets/PressableWhileLocked.h"

#include "engine/base/Resettable.h"

namespace ember {
namespace {

Resettable<int> openCount{0};

}  // namespace

bool PressableWhileLocked::AnyOpen() {
    return *openCount > 0;
}

void PressableWhileLocked::OnEnable() {
    ++*openCount;
}

void PressableWhileLocked::OnDisable() {
    --*openCount;
}

}  // namespace ember
