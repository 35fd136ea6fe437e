/*
 * Asks the hot-time service afresh on each query and keeps only the last seen on/off flag. The
 * periodic update compares that flag with the current answer and raises a UI event when they
 * differ. The buff and remaining-time queries give 0 unless a hot time is active and the network
 * is reachable, while the ranker queries need only a known status.
 */
#include "player/rules/hot_time/HotTimeRules.h"

#include "core/states/StateChanges.h"
#include "player/PlayerState.h"
#include "player/rules/hot_time/HotTimeServices.h"

namespace ember {

HotTimeRules& PlayerState::HotTime() {
    return Rule<HotTimeRules>();
}

bool HotTimeRules::IsHottimeState() const {
    const auto& hotTime = services.Of<HotTimeServices>();
    if (!hotTime.IsNetworkReachable()) {
        return false;
    }
    const auto status = hotTime.GetHotTimeStatus();
    return status && status->ActiveHotTime;
}

void HotTimeRules::UpdateHottimeState() {
    // A server tick of 0 ends the update before the icon or the flag is touched, so the last seen
    // state stands.
    if (services.ServerTimeTick() == 0) {
        return;
    }

    services.Of<HotTimeServices>().ShowHotTimeIcon();
    const bool isActive = IsHottimeState();
    if (isActive != isHottimeActivated) {
        // Storing the new state keeps the next call from announcing the same change again.
        isHottimeActivated = isActive;
        // The clock turned it, with nothing saved: the screens are told here.
        StateChanges::Note();
        services.Raise(UIEventType::UPDATE_HOTTIME_STATE);
    }
}

double HotTimeRules::GetHottimeBuffStatValue(StatType type) const {
    if (type != StatType::GOLD_AMOUNT_UP && type != StatType::MOD_EXP_UP) {
        return 0;
    }

    const auto status = services.Of<HotTimeServices>().GetHotTimeStatus();
    if (!status || !status->ActiveHotTime || !IsHottimeState()) {
        return 0;
    }
    return type == StatType::GOLD_AMOUNT_UP ? status->GoldBuffValue : status->ExpBuffValue;
}

int64_t HotTimeRules::GetRemainHottimeTick() const {
    if (!IsHottimeState()) {
        return 0;
    }
    const auto status = services.Of<HotTimeServices>().GetHotTimeStatus();
    // An end time already behind the server's tick gives 0, not a negative count.
    return std::max<int64_t>(status->ActiveEndTime.Ticks() - services.ServerTimeTick(), 0);
}

std::string HotTimeRules::GetHotTimeRankerName() const {
    const auto status = services.Of<HotTimeServices>().GetHotTimeStatus();
    return status ? status->BuffTitle : std::string();
}

int HotTimeRules::GetHotTimeRankerAppearance() const {
    const auto status = services.Of<HotTimeServices>().GetHotTimeStatus();
    return status ? status->AppearanceType : 0;
}

}  // namespace ember
