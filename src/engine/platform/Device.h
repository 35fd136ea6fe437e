#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/SystemLanguage.h"

namespace ember {

/// What the game asks of the machine that it runs on. Until a program installs another, the current
/// device is a VirtualDevice, so that no test ever opens a browser or touches the clipboard.
class Device {
public:
    virtual ~Device() = default;

    static Device& Current();

    /// Makes a new device of that class the current one.
    template <class T>
    static T& Install() {
        return static_cast<T&>(Install(std::make_unique<T>()));
    }

    virtual void CopyToClipboard(const std::string& text) = 0;

    /// Shows a web or mail address in the user's own application for it.
    virtual void OpenUrl(const std::string& url) = 0;

    virtual void SetKeepAwake(bool keepAwake) = 0;

    virtual SystemLanguage Language() const = 0;

    /// From 0 to 1; absent without a battery.
    virtual std::optional<float> BatteryLevel() const = 0;

    virtual bool IsNetworkReachable() const = 0;

    /// By Android package name, and so never on other systems.
    virtual bool IsAppInstalled(std::string_view /*packageName*/) const { return false; }

    /// Whether the system asks the user, once, if an app may track them across other companies' apps.
    virtual bool HasTrackingPrompt() const { return false; }

    /// Stays the same for an installation, and tells nothing about the hardware.
    std::string UniqueId() const;

    std::string Version() const;

    /// Differs between versions of the game.
    std::string BuildId() const;

private:
    static Device& Install(std::unique_ptr<Device> device);
};

}  // namespace ember
