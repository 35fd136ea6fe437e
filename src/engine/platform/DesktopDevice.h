#pragma once

#include "engine/platform/Device.h"

namespace ember {

/// The computer that the game is played on.
class DesktopDevice : public Device {
public:
    void CopyToClipboard(const std::string& text) override;

    /// Addresses come from the server too, so any that could start a program or open a file is refused.
    void OpenUrl(const std::string& url) override;

    void SetKeepAwake(bool keepAwake) override;
    SystemLanguage Language() const override;
    std::optional<float> BatteryLevel() const override;

    /// A backend on this machine can be reached without any network.
    bool IsNetworkReachable() const override;

    /// The game's own stands in for the system's, which a computer lacks.
    bool HasTrackingPrompt() const override { return true; }
};

}  // namespace ember
