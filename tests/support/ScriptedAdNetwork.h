#pragma once

#include <string>

#include "services/ads/AdNetwork.h"

namespace ember {

/// An ads network that the test drives: it reports what the test says, when it says.
class ScriptedAdNetwork : public AdNetwork {
public:
    void SetListener(AdNetworkListener* newListener) override { listener = newListener; }
    void SetSdkKey(const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void InitializeSdk() override { listener->OnSdkInitialized(); }
    void SetCreativeDebuggerEnabled(bool) override {}
    bool IsRewardedAdReady(const std::string&) const override { return ready; }
    void LoadRewardedAd(const std::string&) override { ++loads; }
    void ShowRewardedAd(const std::string&) override { ++shows; }

    AdNetworkListener* listener = nullptr;
    bool ready = false;
    int loads = 0;
    int shows = 0;
};

}  // namespace ember
