/*
 * Finds the face for a character by trying an ordered list of font files and taking the first that
 * has it. The family and the weight choose the list, and each file is opened once per collection
 * index and then kept. The shared region picks the face inside the collections at each lookup, so
 * the same call can give another face after `SetRegion`.
 */
#include "engine/graphics/Fonts.h"

#include "engine/base/Errors.h"
#include "engine/base/Resettable.h"
#include "engine/graphics/text/FontFace.h"

namespace ember {
namespace {

constexpr std::string_view FONT_FOLDER = "/usr/share/fonts/";
constexpr std::string_view SANS = "opentype/noto/NotoSansCJK-Regular.ttc";
constexpr std::string_view SANS_BOLD = "opentype/noto/NotoSansCJK-Bold.ttc";
constexpr std::string_view SERIF_BOLD = "opentype/noto/NotoSerifCJK-Bold.ttc";
constexpr std::string_view DISPLAY = "truetype/vollkorn/Vollkorn-Bold.ttf";
constexpr std::string_view DISPLAY_BOLD = "truetype/vollkorn/Vollkorn-Black.ttf";
constexpr std::string_view SYMBOLS = "truetype/dejavu/DejaVuSans.ttf";

Resettable<FontRegion> currentRegion{FontRegion::Korean};

/// The place of the region's face within each Noto collection.
int RegionalIndex() {
    // The collections' order differs from the enum's, so a cast would not do.
    switch (*currentRegion) {
        case FontRegion::Japanese:
            return 0;
        case FontRegion::Korean:
            return 1;
        case FontRegion::SimplifiedChinese:
            return 2;
        case FontRegion::TraditionalChinese:
            return 3;
    }
    return 0;
}

/// Null when the file is not installed. Faces stay open for good, because shaped texts point at them.
FontFace* FaceIn(std::string_view file) {
    // The keys are views, so the names must live as long as the map, as the constants above do.
    static std::map<std::pair<std::string_view, int>, std::unique_ptr<FontFace>> faces;

    const int index = file.ends_with(".ttc") ? RegionalIndex() : 0;
    const auto [entry, isNew] = faces.try_emplace({file, index});
    // A file that failed to open stays as null and is not tried again.
    if (isNew) {
        entry->second = FontFace::Open(std::string(FONT_FOLDER).append(file), index);
    }
    return entry->second.get();
}

FontFace* FirstWith(char32_t character, std::initializer_list<std::string_view> files) {
    for (const std::string_view file : files) {
        if (FontFace* face = FaceIn(file); face && face->Has(character)) {
            return face;
        }
    }
    return nullptr;
}

}  // namespace

FontRegion Fonts::Region() {
    return *currentRegion;
}

void Fonts::SetRegion(FontRegion region) {
    currentRegion = region;
}

FontFace& Fonts::FaceFor(char32_t character, FontFamily family, bool bold) {
    FontFace* face =
        family == FontFamily::Title
            ? FirstWith(character, {bold ? DISPLAY_BOLD : DISPLAY, SERIF_BOLD, SANS_BOLD, SYMBOLS})
            : FirstWith(character, {bold ? SANS_BOLD : SANS, SYMBOLS});
    if (!face) {
        // No listed face has the character. The plain face is returned all the same, so callers
        // get a reference; only its absence throws.
        face = FaceIn(SANS);
    }
    if (!face) {
        throw Error("The font " + std::string(FONT_FOLDER).append(SANS) + " is missing: run scripts/setup");
    }
    return *face;
}

}  // namespace ember
