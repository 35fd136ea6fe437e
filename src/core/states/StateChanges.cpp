/*
 * Keeps one running count that Note raises by one and Count reads.
 */
#include "core/states/StateChanges.h"

#include "engine/base/Resettable.h"

namespace ember::StateChanges {

namespace {

Resettable<uint64_t> noted;

}  // namespace

void Note() {
    ++*noted;
}

uint64_t Count() {
    return *noted;
}

}  // namespace ember::StateChanges
