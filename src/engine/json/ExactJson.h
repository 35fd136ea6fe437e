#pragma once

#include <string_view>

#include "engine/json/ValueRef.h"

namespace ember::Json {

/// For what an outside client sends: read as `ReadInto` reads leniently, but every key must name a field and
/// come once in its object, a whole number or a flag must come as itself, never in quotes, a whole number
/// without a fraction or an exponent, and a text in quotes. Throws `JsonError`.
void ReadExactly(std::string_view text, ValueRef target);

}  // namespace ember::Json
