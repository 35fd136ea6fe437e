#pragma once

#include <string_view>

#include "engine/json/ValueRef.h"

namespace ember::Json {

/// For what an outside client sends: read as `ReadInto` reads leniently, but no key may come twice in an
/// object, a whole number or a flag must come as itself, never in quotes, a whole number without a fraction
/// or an exponent, and a text in quotes. Keys that name no field are passed over, since the game's bodies
/// carry some that the backend has no use for. Throws `JsonError`.
void ReadExactly(std::string_view text, ValueRef target);

}  // namespace ember::Json
