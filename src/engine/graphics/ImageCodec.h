#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/Bitmap.h"

/// Between bitmaps and the bytes of image files.
namespace ember::ImageCodec {

/// Absent unless the bytes are a sound PNG or JPEG.
std::optional<Bitmap> Decode(std::string_view bytes);

/// The size that a PNG or JPEG gives itself in its header, read without decoding it, so that a picture too
/// large to hold can be refused first. Absent for other bytes.
std::optional<PixelSize> SizeOf(std::string_view bytes);

/// At the size that the document gives itself. Throws when it cannot be drawn.
Bitmap RenderSvg(std::string_view document);

/// For an opaque picture. Creates the folders that lead to the file, and throws when it cannot be written.
void SavePng(const Bitmap& bitmap, const std::string& path);

}  // namespace ember::ImageCodec
