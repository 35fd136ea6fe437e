#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Routine.h"

// Plain downloads from the content storage. Nothing is logged or retried: a failure is the caller's to
// handle. The routines stop with the component that starts them, and then never call back.

namespace ember::GameExtensions {

/// Absent when the host cannot be reached or answers with an error.
Task<std::optional<std::string>> GetBytesFromS3(std::string url);

Routine GetJsonFromS3(std::string url, std::function<void(bool success, const std::string& text)> callback);

/// The size is in pixels. A body that is no image is a failure too.
Routine GetImageFromS3(std::string url,
                       std::function<void(bool success, Sprite sprite, float width, float height)> callback);

}  // namespace ember::GameExtensions
