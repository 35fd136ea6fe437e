#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Color.h"

namespace ember {

/// The named colours, distances and styles of assets/theme.xml, from which every screen takes its look.
namespace Theme {

using Attributes = std::vector<std::pair<std::string, std::string>>;

std::optional<Color> FindColor(std::string_view name);
/// A named colour or a hexadecimal one. Throws `ParseError` for anything else.
Color ColorOf(std::string_view text);

/// A named distance, perhaps with a minus before it, or a number. Throws `ParseError` for anything else.
float Distance(std::string_view text);

/// The attributes that a style stands for, after those of the style it is `like`. Throws `ParseError`
/// when there is no such style.
const Attributes& Style(std::string_view name);

}  // namespace Theme

}  // namespace ember
