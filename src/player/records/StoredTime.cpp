#include "player/records/StoredTime.h"

namespace ember {

DateTime ParseStoredTime(const std::optional<std::string>& text, DateTime fallback) {
    const DateTime time = text ? DateTime::TryParse(*text).value_or(fallback) : fallback;

    // The general form has no fractions, yet the end of time must come back as itself.
    const bool isLastSecond = DateTime::MaxValue() - time < TimeSpan::FromSeconds(1);
    return isLastSecond ? DateTime::MaxValue() : time;
}

}  // namespace ember
