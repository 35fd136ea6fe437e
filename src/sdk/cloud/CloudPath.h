#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "engine/json/Json.h"
#include "sdk/web/ConfigRecords.h"

namespace ember::vantel {

/// Where a request goes: a pattern, in which {0} is the server's base URL and {1} the character's id, and the
/// values for {2} onward. Each value is escaped for a query, and a list is written as JSON first.
///
///     "{0}/blessing-event/{1}/start"
///     {"{0}/ranking/board/{2}/{3}", boardName, languageDivision}
class CloudPath {
public:
    template <class... Values>
    CloudPath(const char* pattern, const Values&... values) : pattern(pattern), values{TextOf(values)...} {}

    /// Here {0} is the authentication server, and not the game server.
    static CloudPath OnAuthServer(const char* pattern);

    /// With the configuration as it is now. Throws when that has no such game server.
    std::string ToUrl(ServerKey serverKey, int characterId) const;

private:
    static std::string TextOf(const FormatArgument& value) { return ToString(value); }

    template <class Item>
    static std::string TextOf(const std::vector<Item>& list) {
        return Json::Write(list);
    }

    const char* pattern;
    std::vector<std::string> values;
    bool isOnAuthServer = false;
};

}  // namespace ember::vantel
