#pragma once

#include <string_view>

#include "engine/json/ValueRef.h"

namespace ember::Json {

/// For what an outside client sends: read as `ReadInto` reads leniently, but no key may come twice in an
/// object, and a whole number or a flag must come as itself, never in quotes. Throws `JsonError`.
void ReadExactly(std::string_view text, ValueRef target);

}  // namespace ember::Json
