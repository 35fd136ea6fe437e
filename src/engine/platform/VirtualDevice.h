/*
 * Stands in for the hardware by keeping everything in memory: actions are recorded in public
 * fields, and queries answer from fields that a test can change at any time.
 */
#pragma once

#include <vector>

#include "engine/platform/Device.h"

namespace ember {

/// A device made of plain fields, which tests set and read.
class VirtualDevice : public Device {
public:
    void CopyToClipboard(const std::string& text) override { clipboard = text; }
    // Appends, so that repeated addresses and their order can be checked, whereas the clipboard
    // keeps only the last text.
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void SetKeepAwake(bool keepAwake) override { isKeptAwake = keepAwake; }
    SystemLanguage Language() const override { return language; }
    std::optional<float> BatteryLevel() const override { return batteryLevel; }
    bool IsNetworkReachable() const override { return isNetworkReachable; }
    bool IsAppInstalled(std::string_view name) const override { return installedApps.contains(name); }
    bool HasTrackingPrompt() const override { return hasTrackingPrompt; }

    std::string clipboard;
    std::vector<std::string> openedUrls;
    bool isKeptAwake = false;
    SystemLanguage language = SystemLanguage::English;
    std::optional<float> batteryLevel = 1.0f;
    bool isNetworkReachable = true;
    // The transparent comparator lets `contains` take a string_view without building a
    // std::string.
    std::set<std::string, std::less<>> installedApps;
    bool hasTrackingPrompt = false;
};

}  // namespace ember
