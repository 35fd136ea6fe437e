#pragma once

#include <string>

#include "engine/platform/Settings.h"

namespace ember::vantel {

/// The SDK's view of the installation's settings: the environment, its configuration URL, and the salt that
/// the SDK key gives. What is set here lasts for this run only.
class VantelSettings {
public:
    static VantelSettings& Get();

    const std::string& SdkKey() const { return Settings::Current().sdkKey; }
    const std::string& ProjectCode() const { return Settings::Current().projectCode; }
    ember::Env Env() const { return Settings::Current().env; }
    const std::string& LiveConfigUrl() const { return Settings::Current().liveConfigUrl; }
    const std::string& SandboxConfigUrl() const { return Settings::Current().sandboxConfigUrl; }
    const std::string& LocalConfigUrl() const { return Settings::Current().localConfigUrl; }
    const std::string& ChatAppId() const { return Settings::Current().chatAppId; }

    void SetSdkKey(std::string key) { Settings::Current().sdkKey = std::move(key); }
    void SetProjectCode(std::string code) { Settings::Current().projectCode = std::move(code); }
    void SetEnv(ember::Env env) { Settings::Current().env = env; }
    void SetLiveConfigUrl(std::string url) { Settings::Current().liveConfigUrl = std::move(url); }
    void SetSandboxConfigUrl(std::string url) { Settings::Current().sandboxConfigUrl = std::move(url); }
    void SetLocalConfigUrl(std::string url) { Settings::Current().localConfigUrl = std::move(url); }
    void SetChatAppId(std::string id) { Settings::Current().chatAppId = std::move(id); }

    /// Throws for an environment that is none of the three.
    std::string CurrentEnvConfigUrl() const;

    /// Derived once: a later change of the SDK key does not change it.
    const std::string& Salt();

    /// A running game never writes its settings back.
    void SaveAsync() const {}

private:
    std::string salt;
};

}  // namespace ember::vantel
