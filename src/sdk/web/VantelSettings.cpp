#include "sdk/web/VantelSettings.h"

#include "engine/base/Errors.h"
#include "engine/base/Resettable.h"
#include "sdk/web/Wire.h"

namespace ember::vantel {
namespace {

Resettable<VantelSettings> instance;

}  // namespace

VantelSettings& VantelSettings::Get() {
    return *instance;
}

std::string VantelSettings::CurrentEnvConfigUrl() const {
    const std::optional<std::string> url = Settings::Current().ConfigUrl();
    if (!url) {
        throw InvalidOperationError("[VantelSetting] Invalid Env");
    }
    return *url;
}

const std::string& VantelSettings::Salt() {
    if (salt.empty()) {
        salt = Wire::SaltOf(SdkKey());
    }
    return salt;
}

}  // namespace ember::vantel
