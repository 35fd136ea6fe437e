/*
 * Parses an SVG once and keeps its shapes as text, to be drawn later at various sizes. The
 * constructor lets LoadRoot reject what cannot be drawn and adjust the gradients before it prints
 * the shapes. Rasterize then wraps that text in a new SVG with the wanted size and transform.
 */
#include "engine/graphics/sprites/SvgPicture.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <sstream>

#include "engine/base/Errors.h"
#include "engine/graphics/ImageCodec.h"

namespace ember {
namespace {

/// The rasteriser would skip these without a word.
constexpr const char* UNSUPPORTED = "//filter|//mask|//clipPath|//use|//text|//image|//pattern";

// A missing gradientUnits matches as well, since SVG then takes the coordinates as relative to the
// shape.
constexpr const char* RELATIVE_GRADIENTS =
    "(//linearGradient|//radialGradient)[not(@gradientUnits='userSpaceOnUse')]";
constexpr std::array GRADIENT_COORDINATES{"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};

/// The rasteriser takes a gradient's coordinates as shares of the shape only when they are percentages.
void WriteSharesAsPercentages(pugi::xml_node gradient) {
    for (const char* name : GRADIENT_COORDINATES) {
        pugi::xml_attribute coordinate = gradient.attribute(name);
        // "0.5" becomes "50%"; absent coordinates and existing percentages stay as they are.
        if (coordinate && !std::string_view(coordinate.value()).ends_with('%')) {
            coordinate.set_value(fmt::format("{}%", coordinate.as_float() * 100).c_str());
        }
    }
}

pugi::xml_node LoadRoot(pugi::xml_document& xml, std::string_view document) {
    if (const pugi::xml_parse_result result = xml.load_buffer(document.data(), document.size()); !result) {
        throw ParseError(fmt::format("{} at byte {} of the SVG", result.description(), result.offset));
    }
    if (const pugi::xpath_node found = xml.select_node(UNSUPPORTED)) {
        throw ParseError(fmt::format("<{}> cannot be drawn", found.node().name()));
    }

    for (const pugi::xpath_node& gradient : xml.select_nodes(RELATIVE_GRADIENTS)) {
        WriteSharesAsPercentages(gradient.node());
    }
    return xml.child("svg");
}

}  // namespace

SvgPicture::SvgPicture(std::string_view document) {
    pugi::xml_document xml;
    pugi::xml_node root = LoadRoot(xml, document);

    // The viewBox is read first because it stands in for a missing width or height: "0 0 64 32"
    // alone gives a size of 64 by 32.
    std::istringstream(root.attribute("viewBox").value()) >> viewBox.x >> viewBox.y >> viewBox.width >>
        viewBox.height;
    size = {root.attribute("width").as_float(viewBox.width),
            root.attribute("height").as_float(viewBox.height)};
    if (!(size.x > 0 && size.y > 0)) {
        throw ParseError("the SVG has no width and height");
    }
    if (viewBox.IsEmpty()) {
        // Without a usable viewBox, the shapes' units are those of the size.
        viewBox = {0, 0, size.x, size.y};
    }
    pivot = root.attribute("data-pivot").value();
    borders = root.attribute("data-borders").value();

    // As a group, the root still hands its fill and stroke down.
    root.set_name("g");
    std::ostringstream text;
    root.print(text, "", pugi::format_raw);
    shapes = text.str();
}

Bitmap SvgPicture::Rasterize(PixelSize pixels, const Affine& placement) const {
    // The viewBox is first mapped to the unit square, which is what a placement expects: in "0 0
    // 64 32" the point 32, 16 becomes 0.5, 0.5.
    const auto [xAxis, yAxis, origin] =
        placement * Affine::Scaling(Vector2::One() / viewBox.Size()) * Affine::Translation(-viewBox.Min());
    // The f format writes plain decimals, never exponents.
    return ImageCodec::RenderSvg(fmt::format(
        R"svg(<svg width="{}" height="{}"><g transform="matrix({:f} {:f} {:f} {:f} {:f} {:f})">{}</g></svg>)svg",
        pixels.width, pixels.height, xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y, shapes));
}

}  // namespace ember
