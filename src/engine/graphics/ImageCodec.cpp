/*
 * Turns PNG, JPEG and SVG bytes into premultiplied bitmaps through SDL_image, and writes bitmaps
 * as PNG. Everything decoded passes through `ToBitmap`, which brings it to one pixel format.
 * `SizeOf` reads the header bytes by itself and needs no decoder. Unusable bytes give `Decode` and
 * `SizeOf` an empty result, while `RenderSvg` and `SavePng` throw.
 */
#include "engine/graphics/ImageCodec.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "engine/base/Errors.h"
#include "engine/graphics/raster/Blitter.h"
#include "engine/graphics/raster/Surface.h"
#include "engine/platform/Files.h"

namespace ember::ImageCodec {
namespace {

constexpr Pixel ALPHA_BITS = 0xFF000000;

// Eight bytes; a length and a type of four each follow, which puts the width at 8 + 4 + 4 = 16.
constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
/// After the signature, the header chunk's length and type, then its width and height.
constexpr size_t PNG_WIDTH_AT = 16;
constexpr size_t PNG_HEIGHT_AT = 20;
constexpr uint8_t JPEG_MARK = 0xFF;
constexpr uint8_t JPEG_START = 0xD8;
/// The frame headers, which hold the size, are C0 to CF but for these three.
constexpr uint8_t JPEG_FRAME_FIRST = 0xC0;
constexpr uint8_t JPEG_FRAME_LAST = 0xCF;
constexpr uint8_t JPEG_NOT_FRAMES[] = {0xC4, 0xC8, 0xCC};
/// Markers that stand alone, without a length: the restarts, and the picture's start and end.
constexpr uint8_t JPEG_LONE_FIRST = 0xD0;
constexpr uint8_t JPEG_LONE_LAST = 0xD9;
/// From a frame header's marker: its height, then its width.
constexpr size_t JPEG_HEIGHT_OFFSET = 5;
// The marker takes 2 bytes, the length 2 and the sample precision 1, so the height is at 5 and the
// width at 7.
constexpr size_t JPEG_WIDTH_OFFSET = 7;
constexpr int BYTE_BITS = 8;

// Reads at most four bytes, the first the most significant: 02 1C gives 2 * 256 + 28 = 540. Absent
// when the bytes end too soon.
std::optional<uint32_t> BigEndianAt(std::string_view bytes, size_t at, size_t count) {
    if (at + count > bytes.size()) {
        return std::nullopt;
    }
    uint32_t value = 0;
    for (size_t index = at; index < at + count; ++index) {
        // `char` may be signed; without the cast a byte of 0x80 or more would fill the upper bits
        // with ones.
        value = (value << BYTE_BITS) | static_cast<uint8_t>(bytes[index]);
    }
    return value;
}

std::optional<PixelSize> PngSizeOf(std::string_view bytes) {
    const std::optional<uint32_t> width = BigEndianAt(bytes, PNG_WIDTH_AT, 4);
    const std::optional<uint32_t> height = BigEndianAt(bytes, PNG_HEIGHT_AT, 4);
    // A larger side would turn negative as an `int`.
    if (!width || !height || *width > INT32_MAX || *height > INT32_MAX) {
        return std::nullopt;
    }
    return PixelSize{static_cast<int>(*width), static_cast<int>(*height)};
}

bool IsJpegFrame(uint8_t marker) {
    return marker >= JPEG_FRAME_FIRST && marker <= JPEG_FRAME_LAST &&
           std::ranges::find(JPEG_NOT_FRAMES, marker) == std::end(JPEG_NOT_FRAMES);
}

/// Walks the segments up to the first frame header.
std::optional<PixelSize> JpegSizeOf(std::string_view bytes) {
    // Past the start marker, which `SizeOf` has checked.
    size_t at = 2;
    while (at + 1 < bytes.size()) {
        if (static_cast<uint8_t>(bytes[at]) != JPEG_MARK) {
            return std::nullopt;
        }
        const auto marker = static_cast<uint8_t>(bytes[at + 1]);
        if (marker == JPEG_MARK) {
            ++at;  // A fill byte.
            continue;
        }
        if (IsJpegFrame(marker)) {
            const std::optional<uint32_t> height = BigEndianAt(bytes, at + JPEG_HEIGHT_OFFSET, 2);
            const std::optional<uint32_t> width = BigEndianAt(bytes, at + JPEG_WIDTH_OFFSET, 2);
            if (!width || !height) {
                return std::nullopt;
            }
            return PixelSize{static_cast<int>(*width), static_cast<int>(*height)};
        }
        const bool standsAlone = marker >= JPEG_LONE_FIRST && marker <= JPEG_LONE_LAST;
        const std::optional<uint32_t> length = standsAlone ? 0 : BigEndianAt(bytes, at + 2, 2);
        if (!length) {
            return std::nullopt;
        }
        // The length counts its own two bytes but not the marker's: a segment at 2 with a length
        // of 16 leads to 2 + 2 + 16 = 20. Even a length of 0 moves on by two, so the walk ends on
        // any input.
        at += 2 + *length;
    }
    return std::nullopt;
}

using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

// The stream reads the bytes in place, so they must outlive it.
Stream StreamOver(std::string_view bytes) {
    return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

Pixel Premultiplied(Pixel straight) {
    const auto alpha = static_cast<uint32_t>(AlphaOf(straight));
    // The weight runs from 0 to 256 rather than 255: 127 stays 127, and 255 becomes 255 + 1 = 256.
    // The alpha bits are kept as they were.
    return (straight & ALPHA_BITS) | MixPixels(0, straight & ~ALPHA_BITS, alpha + alpha / 128);
}

std::optional<Bitmap> ToBitmap(const Surface& loaded) {
    // A failed load arrives here as null and leaves as an empty result.
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                                 : nullptr);
    if (!surface) {
        return std::nullopt;
    }

    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        // Rows are `pitch` bytes apart, which can be more than the width needs.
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
    // `SDL_FALSE` leaves the closing to `stream`; otherwise it would be closed twice.
    return ToBitmap(Surface(IMG_Load_RW(stream.get(), SDL_FALSE)));
}

std::optional<PixelSize> SizeOf(std::string_view bytes) {
    if (bytes.starts_with(PNG_SIGNATURE)) {
        return PngSizeOf(bytes);
    }
    const bool isJpeg = bytes.size() > 2 && static_cast<uint8_t>(bytes[0]) == JPEG_MARK &&
                        static_cast<uint8_t>(bytes[1]) == JPEG_START;
    return isJpeg ? JpegSizeOf(bytes) : std::nullopt;
}

Bitmap RenderSvg(std::string_view document) {
    // The temporary stream lives until the end of the statement, after the drawing is done.
    std::optional<Bitmap> bitmap = ToBitmap(Surface(IMG_LoadSVG_RW(StreamOver(document).get())));
    if (!bitmap) {
        throw Error(std::string("An SVG cannot be drawn: ") + IMG_GetError());
    }
    return std::move(*bitmap);
}

void SavePng(const Bitmap& bitmap, const std::string& path) {
    // Made absolute first, since a bare file name has an empty parent path.
    Files::CreateFolders(std::filesystem::absolute(path).parent_path());

    // PNG holds straight colours and the bitmap premultiplied ones; they are equal only where the
    // picture is opaque.
    const Surface surface = SurfaceOver(bitmap, SurfaceAlpha::Ignored);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw FileError("Cannot write " + path + ": " + IMG_GetError());
    }
}

}  // namespace ember::ImageCodec
