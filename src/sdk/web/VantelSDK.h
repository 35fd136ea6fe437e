#pragma once

#include <string_view>

namespace ember::vantel {

/// The root of the platforms that the SDK can be built for.
class VantelBase {
protected:
    VantelBase() = default;
};

class VantelAndroid : public VantelBase {};

class VanteliOS : public VantelBase {};

class VantelEditor : public VantelBase {
public:
    bool IsVerboseLoggingEnabled() const { return false; }
};

/// The SDK on the platform that this build presents itself as.
class VantelSDK : public VantelAndroid {
public:
    static constexpr std::string_view Version() { return "1.0.1"; }
};

}  // namespace ember::vantel
