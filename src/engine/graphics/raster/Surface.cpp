/*
 * Wraps a bitmap's pixels in an SDL surface without copying them, so the bitmap must outlive the
 * surface; freeing the surface leaves the pixels alone, because SDL does not own memory it was
 * handed.
 */
#include "engine/graphics/raster/Surface.h"

#include <SDL_surface.h>

namespace ember {

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Surface SurfaceOver(const Bitmap& bitmap, SurfaceAlpha alpha) {
    // Both formats have 32 bits; XRGB ignores the alpha byte.
    const Uint32 format = alpha == SurfaceAlpha::Kept ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_XRGB8888;
    const int pitch = bitmap.Width() * static_cast<int>(sizeof(Pixel));
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Row(0)), bitmap.Width(),
                                                      bitmap.Height(), SDL_BITSPERPIXEL(format), pitch,
                                                      format));
}

}  // namespace ember
