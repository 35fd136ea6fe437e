#pragma once

#include <string>

#include "engine/async/Signal.h"
#include "engine/async/Task.h"

/// A scene is a template that replaces everything but the persistent nodes.
namespace ember::Scenes {

/// Swaps at the end of the frame. The task ends once the new scene is active; it is cancelled when a
/// later request replaces this one, or when there is no such template, which keeps the old scene.
Task<> Load(std::string name);

/// Empty before the first scene.
const std::string& ActiveName();

/// Emitted with the scene's name after its components are enabled, and before they start.
Signal<const std::string&>& Loaded();

/// For the frame loop. Answers whether another scene took the place of the old one.
bool SwapIfRequested();

}  // namespace ember::Scenes
