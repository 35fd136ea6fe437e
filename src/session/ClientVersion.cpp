/*
 * Reads dotted version texts into lists of numbers and checks the running version against a lower
 * and an upper bound. A malformed text raises an error from Parse, which the range check turns
 * into an unmet bound.
 */
#include "session/ClientVersion.h"

#include <functional>
#include <optional>

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"

namespace ember {
namespace {

constexpr size_t MIN_NUMBERS = 2;
constexpr size_t MAX_NUMBERS = 4;

std::optional<ClientVersion> TryParse(std::string_view text) {
    try {
        return ClientVersion::Parse(text);
    } catch (const ParseError&) {
        return std::nullopt;
    }
}

}  // namespace

ClientVersion ClientVersion::Parse(std::string_view text) {
    ClientVersion version;
    for (const std::string& part : Split(text, '.')) {
        // A part that is no number becomes -1, so the check below rejects it together with
        // negative ones.
        version.numbers.push_back(TryParseInt(part).value_or(-1));
    }

    const size_t count = version.numbers.size();
    // The count is tested first, so the minimum is never taken of an empty list.
    if (count < MIN_NUMBERS || count > MAX_NUMBERS || std::ranges::min(version.numbers) < 0) {
        throw ParseError(text, "a version");
    }
    return version;
}

ClientVersion ClientVersion::Current() {
    return Parse(Device::Current().Version());
}

bool ClientVersion::IsCurrentWithin(std::string_view minVersion, std::string_view maxVersion) {
    // Read outside TryParse, so a device version that cannot be parsed throws here, even with both
    // bounds empty.
    const ClientVersion current = Current();
    const auto meets = [&current](std::string_view bound, auto isMet) {
        if (bound.empty()) {
            return true;
        }
        const std::optional<ClientVersion> version = TryParse(bound);
        return version && isMet(*version, current);
    };
    // The bound is the left operand: minVersion <= current and maxVersion >= current, both
    // inclusive. With 6.1.0 running, a maximum of 6.1 fails, since 6.1 ranks below 6.1.0.
    return meets(minVersion, std::less_equal{}) && meets(maxVersion, std::greater_equal{});
}

std::string ClientVersion::ToString() const {
    return JoinValues(".", numbers);
}

}  // namespace ember
