/*
 * Turns the merged settings of one sprite into a checked recipe. The constructor loads the picture
 * first, since a drawing brings its own size, pivot and borders. ApplySetting then goes through
 * all the settings and may replace those values. The borders are compared with the size last, when
 * both are final.
 */
#include "engine/graphics/sprites/SpriteRecipe.h"

#include "engine/base/Errors.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"
#include "engine/platform/Assets.h"

namespace ember {
namespace {

constexpr Vector2 DEFAULT_SIZE{128, 128};
constexpr float DEFAULT_OUTLINE_PERCENT = 3;
constexpr float DEFAULT_GLOW_PERCENT = 12;

/// Exactly `count` numbers; a single one stands for all.
std::vector<float> ReadNumbers(std::string_view text, size_t count, char separator = ',') {
    std::vector<float> numbers;
    // Empty pieces are kept and go to ParseFloat like the others.
    for (const std::string& piece : Split(text, separator)) {
        numbers.push_back(ParseFloat(piece));
    }

    // For four borders, "8" gives 8, 8, 8, 8, while "4,8" throws. An empty list fails as well, so
    // front() below has an element.
    if (numbers.size() != 1 && numbers.size() != count) {
        throw ParseError(text, "one number or " + std::to_string(count));
    }
    const float first = numbers.front();
    numbers.resize(count, first);
    return numbers;
}

Vector2 ReadPair(std::string_view text, char separator = ',') {
    const std::vector<float> numbers = ReadNumbers(text, 2, separator);
    return {numbers[0], numbers[1]};
}

Vector2 ReadSize(std::string_view text) {
    const Vector2 size = ReadPair(text, 'x');
    // Written as a negation so that NaN, which fails every comparison, is turned down too. "64"
    // gives 64 by 64, and "64x32" gives 64 by 32.
    if (!(size.x > 0 && size.y > 0)) {
        throw ParseError(text, "a size");
    }
    return size;
}

SpriteBorders ReadBorders(std::string_view text) {
    const std::vector<float> numbers = ReadNumbers(text, 4);
    // The order is left, top, right, bottom.
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::vector<Color> ReadColors(std::string_view text) {
    std::vector<Color> colors;
    for (const std::string& piece : Split(text, ',')) {
        colors.push_back(Color::Parse(piece));
    }
    return colors;
}

SpriteRecipe::Halo ReadHalo(std::string_view text, float defaultPercent) {
    const size_t comma = text.find(',');
    // Percentages become shares: a colour followed by ",5" reaches 0.05. Without a comma the
    // default applies, and substr with npos takes the whole text as the colour.
    const float percent =
        comma == std::string_view::npos ? defaultPercent : ParseFloat(text.substr(comma + 1));
    return {Color::Parse(text.substr(0, comma)), percent / 100};
}

Vector2 ReadFlip(std::string_view text) {
    if (text != "x" && text != "y" && text != "xy") {
        throw ParseError(text, "x, y or xy");
    }
    // The check above leaves three possible texts, so looking at the first and last letter is
    // enough: "y" gives 1, -1 and "xy" gives -1, -1.
    return {text.starts_with('x') ? -1.0f : 1.0f, text.ends_with('y') ? -1.0f : 1.0f};
}

std::string Recolored(std::string document, std::string_view swaps) {
    for (const std::string& swap : Split(swaps, ',', SplitOptions::RemoveEmpty)) {
        const std::vector<std::string> colors = Split(swap, ':');
        // A colour has to occur in the document's text exactly as spelled in the swap; one that
        // matches nothing is an error and not silently ignored.
        if (colors.size() != 2 || !Contains(document, colors[0])) {
            throw ParseError(swap, "a colour of the picture, a colon and its replacement");
        }
        // Swaps run one after another on the same text, so a later one also matches what an
        // earlier one put in.
        document = Replace(document, colors[0], colors[1]);
    }
    return document;
}

std::string ValueOf(const SpriteSettings& settings, std::string_view key) {
    const auto found = settings.find(key);
    return found == settings.end() ? std::string() : found->second;
}

void ReadIcon(SpriteRecipe& recipe, const std::string& icon) {
    const std::string file = "icons/" + icon + ".svg";
    if (!Assets::Exists(file)) {
        throw KeyNotFoundError("there is no icon \"" + icon + "\"");
    }
    // An icon's own size is not taken over, so the sprite keeps the default unless a `size`
    // setting follows.
    recipe.picture.emplace(Assets::Read(file));
    recipe.isIcon = true;
}

void ReadDrawing(SpriteRecipe& recipe, const std::string& file, std::string_view swaps) {
    // Colours are swapped in the text before it is parsed, because the picture is built from the
    // finished document.
    const SvgPicture& picture = recipe.picture.emplace(Recolored(Assets::Read(file), swaps));
    recipe.info.size = picture.Size();
    if (!picture.Pivot().empty()) {
        recipe.info.pivot = ReadPair(picture.Pivot());
    }
    if (!picture.Borders().empty()) {
        recipe.info.borders = ReadBorders(picture.Borders());
    }
}

void ApplySetting(SpriteRecipe& recipe, const std::string& key, const std::string& value) {
    if (key == "size") {
        recipe.info.size = ReadSize(value);
    } else if (key == "pivot") {
        recipe.info.pivot = ReadPair(value);
    } else if (key == "borders") {
        recipe.info.borders = ReadBorders(value);
    } else if (key == "over") {
        recipe.layers = Split(value, ',', SplitOptions::RemoveEmpty);
    } else if (key == "fill") {
        recipe.fill = ReadColors(value);
    } else if (key == "outline") {
        recipe.outline = ReadHalo(value, DEFAULT_OUTLINE_PERCENT);
    } else if (key == "glow") {
        recipe.glow = ReadHalo(value, DEFAULT_GLOW_PERCENT);
    } else if (key == "solid") {
        // Any value but "yes" turns it off, so a line can undo a model's solid=yes with solid=no.
        recipe.solid = value == "yes";
    } else if (key == "scale") {
        // Scale and flip share one field and multiply into it, so neither overwrites the other:
        // scale=2 with flip=x gives -2, 2.
        recipe.scale = recipe.scale * ReadPair(value);
    } else if (key == "flip") {
        recipe.scale = recipe.scale * ReadFlip(value);
    } else if (key == "offset") {
        recipe.offset = ReadPair(value);
    } else if (key == "rotate") {
        // The constructor has already used these three keys; they are named here so that they do
        // not count as unknown.
        recipe.rotation = ParseFloat(value);
    } else if (key != "icon" && key != "file" && key != "recolor") {
        throw ParseError(key, "a sprite setting");
    }
}

}  // namespace

SpriteRecipe::SpriteRecipe(const std::string& name, const SpriteSettings& settings)
    : info{name, DEFAULT_SIZE} {
    // With both settings present, the icon wins and the file is not read.
    if (settings.contains("icon")) {
        ReadIcon(*this, ValueOf(settings, "icon"));
    } else if (settings.contains("file")) {
        ReadDrawing(*this, ValueOf(settings, "file"), ValueOf(settings, "recolor"));
    }

    for (const auto& [key, value] : settings) {
        ApplySetting(*this, key, value);
    }

    const auto [left, top, right, bottom] = info.borders;
    // Borders may meet but not overlap: 40 and 88 fit a width of 128, 41 and 88 do not.
    if (std::min({left, top, right, bottom}) < 0 || left + right > info.size.x ||
        top + bottom > info.size.y) {
        throw ParseError("its borders do not fit its size");
    }
}

}  // namespace ember
