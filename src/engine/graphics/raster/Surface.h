#pragma once

#include <memory>

#include "engine/graphics/Bitmap.h"

struct SDL_Surface;

namespace ember {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};

using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

enum class SurfaceAlpha {
    Ignored,
    Kept,
};

/// Lends a bitmap's pixels to SDL, for reading only.
Surface SurfaceOver(const Bitmap& bitmap, SurfaceAlpha alpha);

}  // namespace ember
