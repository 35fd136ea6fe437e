#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Runs routines for code that has no node, or whose node may be switched off meanwhile. The host is made on
/// first use and outlasts the loading of scenes.
class CoroutineManager {
public:
    static Component& Instance() { return RoutineHost(); }
};

}  // namespace ember
