#pragma once

#include "engine/base/Color.h"

namespace ember::GameExtensions {

/// Reads RRGGBB or RRGGBBAA, with or without a #. Any other length is logged and gives black; digits that
/// are not hexadecimal throw `ParseError`.
Color HexToColor(std::string_view hex);

}  // namespace ember::GameExtensions
