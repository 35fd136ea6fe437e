/*
 * Reads the theme file on the first lookup and answers from three maps by name after that.
 * Colours, distances and styles are each read in document order, and a later entry replaces an
 * earlier one of the same name. StyleIn serves both the reading, on the half-filled maps, and the
 * public Style. Text that names nothing and cannot be parsed ends in a ParseError.
 */
#include "engine/widgets/Theme.h"

#include <pugixml.hpp>

#include "engine/base/Errors.h"
#include "engine/base/Parse.h"
#include "engine/platform/Assets.h"

namespace ember {

namespace {

constexpr std::string_view THEME_FILE = "theme.xml";

// The transparent std::less<> lets find take a string_view without building a string.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct Definitions {
    ByName<Color> colors;
    ByName<float> distances;
    ByName<Theme::Attributes> styles;
};

const Theme::Attributes& StyleIn(const Definitions& theme, std::string_view name) {
    const auto found = theme.styles.find(name);
    if (found == theme.styles.end()) {
        throw ParseError(name, "a style of the theme");
    }
    return found->second;
}

Theme::Attributes ReadStyle(const Definitions& theme, pugi::xml_node element) {
    Theme::Attributes style;
    // The base must already be in the map, so a style has to stand below the one it is like.
    if (const auto base = element.attribute("like")) {
        style = StyleIn(theme, base.value());
    }
    for (const auto attribute : element.attributes()) {
        const std::string name = attribute.name();
        if (name != "name" && name != "like") {
            // An own value replaces the inherited one and moves to the end: a base of size 10 and
            // color red, with an own size of 12, gives color red, size 12.
            std::erase_if(style, [&](const auto& inherited) { return inherited.first == name; });
            style.emplace_back(name, attribute.value());
        }
    }
    return style;
}

Definitions ReadTheme() {
    pugi::xml_document document;
    if (const auto result = document.load_string(Assets::Read(THEME_FILE).c_str()); !result) {
        throw ParseError(std::string(THEME_FILE) + ": " + result.description());
    }

    Definitions theme;
    const auto root = document.document_element();
    for (const auto color : root.children("Color")) {
        theme.colors[color.attribute("name").value()] = Color::Parse(color.attribute("value").value());
    }
    for (const auto distance : root.children("Distance")) {
        theme.distances[distance.attribute("name").value()] = ParseFloat(distance.attribute("value").value());
    }
    for (const auto style : root.children("Style")) {
        theme.styles[style.attribute("name").value()] = ReadStyle(theme, style);
    }
    return theme;
}

const Definitions& Loaded() {
    // Initialised once, on the first call. If reading throws, the next call tries again.
    static const Definitions theme = ReadTheme();
    return theme;
}

}  // namespace

std::optional<Color> Theme::FindColor(std::string_view name) {
    const auto found = Loaded().colors.find(name);
    return found != Loaded().colors.end() ? std::optional(found->second) : std::nullopt;
}

Color Theme::ColorOf(std::string_view text) {
    const auto named = FindColor(text);
    return named ? *named : Color::Parse(text);
}

float Theme::Distance(std::string_view text) {
    // Numbers are tried first, so "-8" never reaches the names. With a distance gap of 8, "-gap"
    // is looked up as "gap" and gives -8.
    if (const auto number = TryParseFloat(text)) {
        return *number;
    }

    const bool negative = text.starts_with('-');
    const auto found = Loaded().distances.find(text.substr(negative ? 1 : 0));
    if (found == Loaded().distances.end()) {
        throw ParseError(text, "a number or a distance of the theme");
    }
    return negative ? -found->second : found->second;
}

const Theme::Attributes& Theme::Style(std::string_view name) {
    return StyleIn(Loaded(), name);
}

}  // namespace ember
