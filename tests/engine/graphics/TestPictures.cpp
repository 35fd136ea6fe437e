/*
 * Turns letters into sprites and bitmaps back into letters, so that tests can state pictures as
 * text. Both directions share one table of colours. Writing is strict and throws on an unknown
 * letter, while reading allows small differences in colour and answers with a question mark when
 * nothing fits.
 */
#include "tests/engine/graphics/TestPictures.h"

#include "engine/base/Strings.h"
#include "engine/graphics/raster/BitmapEffects.h"
#include "engine/graphics/sprites/SpriteSource.h"

namespace ember {
namespace {

const std::map<char, Pixel> PIXELS{
    {'R', 0xFFFF0000}, {'G', 0xFF00FF00}, {'B', 0xFF0000FF}, {'W', 0xFFFFFFFF}, {'K', 0xFF000000}, {'.', 0},
};

constexpr int CHANNEL_TOLERANCE = 32;

// Compares alpha, red, green and blue one by one. The casts to int let a difference go below zero
// before its size is taken. Known colours differ by 255 in some channel, so a pixel can match only
// one of them.
bool LookAlike(Pixel a, Pixel b) {
    return std::ranges::all_of(std::array{0, 8, 16, 24}, [=](int shift) {
        return std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) <=
               CHANNEL_TOLERANCE;
    });
}

char LetterOf(Pixel pixel) {
    const auto found =
        std::ranges::find_if(PIXELS, [=](const auto& known) { return LookAlike(known.second, pixel); });
    return found == PIXELS.end() ? '?' : found->first;
}

class WrittenSprite final : public SpriteSource {
public:
    // The base is built first and reads the size while the parameter still holds the bitmap; only
    // then is it moved into the member.
    WrittenSprite(Bitmap bitmap, SpriteBorders borders)
        : SpriteSource({.size = bitmap.Size().ToVector(), .borders = borders}), bitmap(std::move(bitmap)) {}

    Bitmap Rasterize(PixelSize size) const override { return BitmapEffects::Resized(bitmap, size); }

private:
    Bitmap bitmap;
};

}  // namespace

Sprite SpriteOf(std::string_view picture, SpriteBorders borders) {
    // The first row sets the width, so every row must be as long as that one for the letters to
    // fill the bitmap exactly.
    const std::vector<std::string> rows = Split(picture, '/');
    Bitmap bitmap({static_cast<int>(rows[0].size()), static_cast<int>(rows.size())});
    std::ranges::transform(Join("", rows), bitmap.Pixels().begin(),
                           [](char letter) { return PIXELS.at(letter); });
    return Sprite(std::make_shared<WrittenSprite>(std::move(bitmap), borders));
}

std::string Describe(const Bitmap& bitmap) {
    std::vector<std::string> rows(bitmap.Height());
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::transform(bitmap.Row(y), bitmap.Row(y) + bitmap.Width(), std::back_inserter(rows[y]), LetterOf);
    }
    return Join("/", rows);
}

}  // namespace ember
