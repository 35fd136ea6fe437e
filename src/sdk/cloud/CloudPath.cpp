/*
 * Turns a path into a full URL, looking the server up in the configuration at each call, so a path
 * itself holds no address.
 */
#include "sdk/cloud/CloudPath.h"

#include "engine/platform/Encoding.h"
#include "sdk/web/VantelManager.h"

namespace ember::vantel {

CloudPath CloudPath::OnAuthServer(const char* pattern) {
    CloudPath path(pattern);
    path.isOnAuthServer = true;
    return path;
}

std::string CloudPath::ToUrl(ServerKey serverKey, int characterId) const {
    const VantelManager& config = VantelManager::Get();
    const std::string& baseUrl = isOnAuthServer ? config.AuthBaseUrl() : config.GameBaseUrl(serverKey);

    // The order sets the numbering: the base URL is {0}, the character id is {1}, so values[0]
    // fills {2}.
    std::vector<FormatArgument> arguments{baseUrl, characterId};
    for (const std::string& value : values) {
        arguments.emplace_back(Encoding::EscapeQuery(value));
    }
    return FormatList(pattern, arguments);
}

}  // namespace ember::vantel
