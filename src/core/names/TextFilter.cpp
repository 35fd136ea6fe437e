/*
 * Deletes what a regular expression matches in a message, using the caller's pattern or a fixed
 * one.
 */
#include "core/names/TextFilter.h"

#include "engine/base/Regex.h"

namespace ember::GameExtensions {

std::string ToFilteredString(std::string_view msg, std::string_view pattern) {
    return Regex(pattern).Replace(msg, "");
}

std::string ToFilteredString(std::string_view msg) {
    // Built on the first call and then shared.
    static const Regex UNWANTED(R"([^\p{L}\p{M}\p{N}\s?!^~+:.·])");
    return UNWANTED.Replace(msg, "");
}

}  // namespace ember::GameExtensions
