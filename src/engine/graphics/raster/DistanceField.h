#pragma once

#include <vector>

#include "engine/graphics/Bitmap.h"

namespace ember {

/// For each pixel, the distance from its centre to the edge of the picture; below 0 inside it.
std::vector<float> DistancesToPicture(const Bitmap& bitmap);

}  // namespace ember
