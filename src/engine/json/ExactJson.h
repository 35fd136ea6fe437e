#pragma once

#include <string_view>

#include "engine/json/ValueRef.h"

namespace ember::Json {

/// For what an outside client sends: read as `ReadInto` reads leniently, but no key may come twice in an
/// object, a whole number or a flag must come as itself, never in quotes, a whole number without a fraction
/// or an exponent, a text in quotes, and every key must name a field: a record lists each key that its sender
/// writes, also those that its reader has no use for. Throws `JsonError`.
void ReadExactly(std::string_view text, ValueRef target);

}  // namespace ember::Json
