#include "engine/graphics/ImageCodec.h"

#include <SDL_image.h>

#include <filesystem>

#include "engine/base/Errors.h"
#include "engine/graphics/raster/Blitter.h"
#include "engine/graphics/raster/Surface.h"
#include "engine/platform/Files.h"

namespace ember::ImageCodec {
namespace {

constexpr Pixel ALPHA_BITS = 0xFF000000;

using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

Stream StreamOver(std::string_view bytes) {
    return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

Pixel Premultiplied(Pixel straight) {
    const auto alpha = static_cast<uint32_t>(AlphaOf(straight));
    return (straight & ALPHA_BITS) | MixPixels(0, straight & ~ALPHA_BITS, alpha + alpha / 128);
}

std::optional<Bitmap> ToBitmap(const Surface& loaded) {
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                                 : nullptr);
    if (!surface) {
        return std::nullopt;
    }

    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        const Pixel* row = static_cast<const Pixel*>(surface->pixels) + y * (surface->pitch / sizeof(Pixel));
        std::transform(row, row + surface->w, bitmap.Row(y), Premultiplied);
    }
    return bitmap;
}

}  // namespace

std::optional<Bitmap> Decode(std::string_view bytes) {
    const Stream stream = StreamOver(bytes);
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()))) {
        return std::nullopt;
    }
    return ToBitmap(Surface(IMG_Load_RW(stream.get(), SDL_FALSE)));
}

Bitmap RenderSvg(std::string_view document) {
    std::optional<Bitmap> bitmap = ToBitmap(Surface(IMG_LoadSVG_RW(StreamOver(document).get())));
    if (!bitmap) {
        throw Error(std::string("An SVG cannot be drawn: ") + IMG_GetError());
    }
    return std::move(*bitmap);
}

void SavePng(const Bitmap& bitmap, const std::string& path) {
    Files::CreateFolders(std::filesystem::absolute(path).parent_path());

    const Surface surface = SurfaceOver(bitmap, SurfaceAlpha::Ignored);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw FileError("Cannot write " + path + ": " + IMG_GetError());
    }
}

}  // namespace ember::ImageCodec
