/*
 * Hands both gate conditions to a `Fields` visitor, each under its member's name.
 */
#include "tables/shared/ContentGate.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void ContentGate::Describe(Fields& f) {
    f("minLevel", minLevel);
    f("serverCreatedTimeLock", serverCreatedTimeLock);
}

}  // namespace ember::vantel
