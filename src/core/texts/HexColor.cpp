/*
 * Turns a hex text into a colour by taking out the #, measuring what remains and putting one #
 * back, so both spellings reach the parser alike.
 */
#include "core/texts/HexColor.h"

#include "core/log/DebugWrapper.h"
#include "engine/base/Strings.h"

namespace ember::GameExtensions {

Color HexToColor(std::string_view hex) {
    constexpr size_t RGB_LENGTH = 6;
    constexpr size_t RGBA_LENGTH = 8;

    const std::string digits = Replace(hex, "#", "");
    if (digits.size() != RGB_LENGTH && digits.size() != RGBA_LENGTH) {
        DebugWrapper::LogError("Invalid hex color string. Use #RRGGBB or #RRGGBBAA format.");
        return Color::Black();
    }
    return Color::Parse("#" + digits);
}

}  // namespace ember::GameExtensions
