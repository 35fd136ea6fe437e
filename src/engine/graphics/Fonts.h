#pragma once

#include "engine/graphics/TextStyle.h"

namespace ember {

class FontFace;

/// Han characters are drawn differently from country to country. Latin text looks the same in all.
enum class FontRegion {
    Korean,
    Japanese,
    TraditionalChinese,
    SimplifiedChinese,
};

/// Chooses the face for each character.
class Fonts {
public:
    static FontRegion Region();
    /// Call when the language changes. Every text follows by itself.
    static void SetRegion(FontRegion region);

    /// The first face of the family that has the character.
    static FontFace& FaceFor(char32_t character, FontFamily family, bool bold);
};

}  // namespace ember
