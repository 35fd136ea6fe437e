#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/base/Geometry.h"
#include "engine/base/TextId.h"

// How the text of an attribute becomes a value. Each throws when it cannot. To make another type usable
// as a setting, declare a `ParseSetting` for it beside the type.

namespace ember {

void ParseSetting(std::string_view text, bool& value);
void ParseSetting(std::string_view text, int& value);
void ParseSetting(std::string_view text, int64_t& value);
void ParseSetting(std::string_view text, float& value);
void ParseSetting(std::string_view text, double& value);
void ParseSetting(std::string_view text, std::string& value);
void ParseSetting(std::string_view text, TextId& value);

/// Numbers apart by spaces or commas. A single one stands for all; a missing z is left as it is.
void ParseSetting(std::string_view text, Vector2& value);
void ParseSetting(std::string_view text, Vector3& value);
/// "x y width height".
void ParseSetting(std::string_view text, Rect& value);

/// A name from the palette, or what `Color::Parse` reads.
void ParseSetting(std::string_view text, Color& value);

/// Hands in the palette, for good. Answers true so that it can initialise a static.
bool SetColorNames(std::optional<Color> (*find)(std::string_view name));

/// The trimmed items of a list: apart by semicolons if there is one, or else by commas.
std::vector<std::string_view> SplitSettingList(std::string_view text);

/// A number, or for a named enumeration also a name in any case.
int ParseEnumSetting(std::string_view text, const EnumTable* names);

template <class E>
    requires std::is_enum_v<E>
void ParseSetting(std::string_view text, E& value) {
    value = static_cast<E>(ParseEnumSetting(text, EnumTableOf<E>()));
}

template <class T>
concept ParsableSetting = requires(std::string_view text, T& value) { ParseSetting(text, value); };

template <ParsableSetting T>
void ParseSetting(std::string_view text, std::optional<T>& value) {
    ParseSetting(text, value.emplace());
}

template <ParsableSetting T>
void ParseSetting(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view item : SplitSettingList(text)) {
        T value{};
        ParseSetting(item, value);
        values.push_back(std::move(value));
    }
}

}  // namespace ember
