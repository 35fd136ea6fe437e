/*
 * Loads one face of a font file into two libraries: HarfBuzz turns text into placed glyph ids, and
 * FreeType draws such an id as coverage that is then tinted. Open sets up both over one block of
 * bytes, Shape gives ids and lengths in ems, and Draw takes an id back together with a size in
 * pixels. The FreeType face keeps its current size and the last loaded glyph between calls, so
 * calls of Draw on one face must not overlap.
 */
#include "engine/graphics/text/FontFace.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "engine/graphics/raster/Blitter.h"

namespace ember {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float SUBPIXELS = 64;

constexpr hb_feature_t Feature(hb_tag_t tag, bool isOn) {
    return {tag, isOn, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

/// No ligatures, so that a colour or a caret can fall between any two letters; figures of even height.
constexpr std::array FEATURES{
    Feature(HB_TAG('l', 'i', 'g', 'a'), false),
    Feature(HB_TAG('c', 'a', 'l', 't'), false),
    Feature(HB_TAG('l', 'n', 'u', 'm'), true),
};

GlyphPicture PictureOf(const FT_GlyphSlotRec& slot, Pixel color) {
    const FT_Bitmap& coverage = slot.bitmap;
    Bitmap bitmap({static_cast<int>(coverage.width), static_cast<int>(coverage.rows)});
    for (int y = 0; y < bitmap.Height(); ++y) {
        // The pitch is the step in bytes from row to row and may be more than the width.
        const uint8_t* row = coverage.buffer + static_cast<ptrdiff_t>(y) * coverage.pitch;
        std::transform(row, row + bitmap.Width(), bitmap.Row(y),
                       [color](uint8_t value) { return FadePixel(color, static_cast<float>(value) / 255); });
    }
    // FreeType measures the top upwards from the baseline, so it changes sign: a glyph that rises
    // 9 pixels gets a top of -9.
    return {std::move(bitmap), slot.bitmap_left, -slot.bitmap_top};
}

}  // namespace

struct FontFace::Handles {
    /// The file, mapped once for both the outlines and the shaper, which read the same tables of it.
    hb_blob_t* file = nullptr;
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    FT_F26Dot6 currentSize = 0;
};

FontFace::FontFace() : handles(std::make_unique<Handles>()) {}

// The file's bytes go last, because FreeType reads them in place. Closing the library also frees
// its face. After a failed Open some handles are still null, which both libraries put up with.
FontFace::~FontFace() {
    hb_font_destroy(handles->shaper);
    FT_Done_FreeType(handles->library);
    hb_blob_destroy(handles->file);
}

std::unique_ptr<FontFace> FontFace::Open(const std::string& path, int index) {
    std::unique_ptr<FontFace> font(new FontFace);
    Handles& handles = *font->handles;
    handles.file = hb_blob_create_from_file(path.c_str());
    unsigned int length = 0;
    const char* bytes = hb_blob_get_data(handles.file, &length);
    // A file that cannot be read gives an empty blob, hence the check of the length. FreeType
    // returns zero for success, so any other result ends here.
    if (length == 0 || FT_Init_FreeType(&handles.library) ||
        FT_New_Memory_Face(handles.library, reinterpret_cast<const FT_Byte*>(bytes),
                           static_cast<FT_Long>(length), index, &handles.outlines)) {
        return nullptr;
    }

    // The font keeps its own reference to the face, and the face to the blob, so the local one can
    // be dropped.
    hb_face_t* face = hb_face_create(handles.file, index);
    handles.shaper = hb_font_create(face);
    hb_face_destroy(face);
    return font;
}

bool FontFace::Has(char32_t character) const {
    return FT_Get_Char_Index(handles->outlines, character) != 0;
}

std::vector<FaceGlyph> FontFace::Shape(std::u32string_view text) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                            hb_buffer_destroy);
    const std::vector<hb_codepoint_t> codePoints(text.begin(), text.end());
    const auto length = static_cast<int>(text.size());
    hb_buffer_add_codepoints(buffer.get(), codePoints.data(), length, 0, length);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // The face decides the regional forms; the system's language must not.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(handles->shaper, buffer.get(), FEATURES.data(), FEATURES.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // The shaper's scale is left at the face's units per em, so 1024 units in a face of 2048 are
    // 0.5 em.
    const auto ems = [this](hb_position_t units) {
        return static_cast<float>(units) / static_cast<float>(handles->outlines->units_per_EM);
    };

    std::vector<FaceGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint,
                          infos[i].cluster,
                          ems(places[i].x_advance),
                          {ems(places[i].x_offset), ems(places[i].y_offset)}});
    }
    return glyphs;
}

GlyphPicture FontFace::Draw(uint32_t glyph, float pixelsPerEm, float shift, Pixel color) {
    FT_Face face = handles->outlines;
    const FT_F26Dot6 size = std::lround(pixelsPerEm * SUBPIXELS);
    if (std::exchange(handles->currentSize, size) != size) {
        FT_Set_Char_Size(face, 0, size, 0, 0);
    }

    // Light hinting sharpens the horizontal strokes and leaves the widths as they were measured.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) {
        return {};
    }
    // Moves the outline before it becomes pixels, so that a shift of 0.25, or 16 subpixels, shows
    // in the edge coverage. The next load replaces the outline, so shifts do not add up.
    FT_Outline_Translate(&face->glyph->outline, std::lround(shift * SUBPIXELS), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) {
        return {};
    }
    return PictureOf(*face->glyph, color);
}

}  // namespace ember
