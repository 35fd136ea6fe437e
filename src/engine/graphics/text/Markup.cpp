/*
 * Turns a text with tags into a flat list of characters, each with its own weight and colour.
 * ReadMarkup walks the bytes once: a tag that OpenTags accepts changes the open state and yields
 * nothing, and the rest becomes characters under the state at that point. PlainWords prepares
 * words for that walk by putting a mark before each `<`.
 */
#include "engine/graphics/text/Markup.h"

#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"

namespace ember {
namespace {

constexpr std::string_view COLOR_TAG = "color=";
constexpr size_t LONGEST_TAG = 32;

/// The tags that are open at some point of a text.
struct OpenTags {
    int boldDepth = 0;
    std::vector<Color> colors;

    /// False for a tag that means nothing here.
    bool Apply(std::string_view tag) {
        // A closing tag with nothing to close falls through to ColorOf, which knows no such tag,
        // so it stays text.
        if (tag == "b") {
            ++boldDepth;
        } else if (tag == "/b" && boldDepth > 0) {
            --boldDepth;
        } else if (tag == "/color" && !colors.empty()) {
            colors.pop_back();
        } else if (const std::optional<Color> color = ColorOf(tag)) {
            colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }

    static std::optional<Color> ColorOf(std::string_view tag) {
        return tag.starts_with(COLOR_TAG) ? Color::TryParse(Trim(tag.substr(COLOR_TAG.size()), "\""))
                                          : std::nullopt;
    }
};

/// What stands between the angle brackets at the start of the text, if any.
std::string_view LeadingTag(std::string_view text) {
    // The closing bracket must be among the first 32 bytes, the opening one included, so a stray
    // `<` costs only a short search.
    const size_t end = text.starts_with('<') ? text.substr(0, LONGEST_TAG).find('>') : std::string_view::npos;
    return end == std::string_view::npos ? std::string_view{} : text.substr(1, end - 1);
}

}  // namespace

std::vector<MarkedCharacter> ReadMarkup(std::string_view text, bool readTags) {
    std::vector<MarkedCharacter> characters;
    OpenTags open;
    for (size_t position = 0; position < text.size();) {
        const bool literal = readTags && text[position] == LITERAL_MARK && position + 1 < text.size();
        if (literal) {
            ++position;
        }
        const std::string_view tag = literal ? std::string_view{} : LeadingTag(text.substr(position));
        if (readTags && !tag.empty() && open.Apply(tag)) {
            position += tag.size() + 2;
            continue;
        }

        MarkedCharacter& character = characters.emplace_back();
        // Taken before NextCodePoint, which moves the position on.
        character.byteOffset = position;
        character.codePoint = NextCodePoint(text, position);
        character.bold = open.boldDepth > 0;
        if (!open.colors.empty()) {
            character.color = open.colors.back();
        }
    }
    return characters;
}

std::string PlainWords(std::string_view words) {
    std::string plain;
    plain.reserve(words.size());
    for (const char character : words) {
        // An old mark before a `<` would make the new mark the literal character and let the tag
        // open.
        if (character == LITERAL_MARK) {
            continue;
        }
        if (character == '<') {
            plain += LITERAL_MARK;
        }
        plain += character;
    }
    return plain;
}

}  // namespace ember
