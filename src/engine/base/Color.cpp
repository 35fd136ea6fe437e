/*
 * Turns colours into text and back, and blends them. Reading tries hex digits after a # and
 * otherwise an exact match in a table of names; `Parse` differs from `TryParse` only in throwing.
 * Writing rounds each channel to a byte first, so a colour that lies between two byte values comes
 * back slightly changed.
 */
#include "engine/base/Color.h"

#include <fmt/core.h>

#include <array>
#include <charconv>

#include "engine/base/Errors.h"
#include "engine/base/MathUtil.h"

namespace ember {
namespace {

constexpr std::pair<std::string_view, Color> NAMED_COLORS[] = {
    {"white", Color::White()}, {"black", Color::Black()},   {"gray", Color::Gray()},
    {"grey", Color::Gray()},   {"red", Color::Red()},       {"green", Color::Green()},
    {"blue", Color::Blue()},   {"yellow", Color::Yellow()}, {"cyan", Color::Cyan()},
    {"clear", Color::Clear()},
};

// Takes one digit per channel for 3 or 4 digits and two for 6 or 8.
std::optional<Color> ParseHex(std::string_view digits) {
    const bool isShort = digits.size() == 3 || digits.size() == 4;
    if (!isShort && digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }

    const size_t width = isShort ? 1 : 2;
    // Alpha starts at 255, so the forms without it are opaque.
    std::array<uint8_t, 4> bytes{0, 0, 0, 255};
    for (size_t channel = 0; channel < digits.size() / width; ++channel) {
        const char* first = digits.data() + channel * width;
        // Checking where the reading stopped refuses a pair such as "1G", of which only the first
        // digit is hex.
        if (std::from_chars(first, first + width, bytes[channel], 16).ptr != first + width) {
            return std::nullopt;
        }
        if (isShort) {
            // Repeats the digit: A is 10, and 10 * 17 = 170, which is AA.
            bytes[channel] *= 0x11;
        }
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace

std::optional<Color> Color::TryParse(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseHex(text.substr(1));
    }
    for (const auto& [name, color] : NAMED_COLORS) {
        if (name == text) {
            return color;
        }
    }
    return std::nullopt;
}

Color Color::Parse(std::string_view text) {
    if (const auto color = TryParse(text)) {
        return *color;
    }
    throw ParseError(text, "a colour");
}

uint8_t Color::ToByte(float channel) {
    // Adding a half makes the cut to a whole number round to the nearest: 0.5 becomes 127.5 + 0.5
    // = 128.
    return static_cast<uint8_t>(ToInt(Clamp01(channel) * 255 + 0.5f));
}

std::string Color::ToHexRgb() const {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}

std::string Color::ToHexRgba() const {
    return fmt::format("{}{:02X}", ToHexRgb(), ToByte(a));
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace ember
