#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "player/services/PlayerServices.h"

namespace ember {

/// The hot time that the server last announced.
struct HotTimeStatus {
    bool ActiveHotTime = false;  // Its end lies ahead.
    DateTime ActiveEndTime;
    double GoldBuffValue = 0;
    double ExpBuffValue = 0;
    std::string BuffTitle;   // Who won it for the server.
    int AppearanceType = 0;  // How they look.
};

/// The hot-time model and its icon. A snapshot and a test know of no hot time.
class HotTimeServices : public FeatureServices {
public:
    static std::unique_ptr<HotTimeServices> MakeLive();

    virtual bool IsNetworkReachable() const { return false; }
    virtual std::optional<HotTimeStatus> GetHotTimeStatus() const { return std::nullopt; }
    virtual void ShowHotTimeIcon() {}
};

}  // namespace ember
