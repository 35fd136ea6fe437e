#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The marks and times that the models of timed offers and events keep in the save.
class OfferRules : public Rules {
public:
    using Rules::Rules;

    /// Asking counts as showing: the first call of a month is false, and the later ones are true.
    bool GetIsShowLuckyPigEventOpenPopup();

    bool GetIsShowFishingEventOpenPopup(int eventId) const;
    void SetIsShowFishingEventOpenPopup(int eventId);

    bool GetFishingEventVisitRedDot(int eventId, int day) const;
    void SetFishingEventVisitRedDot(int eventId, int day);

    bool GetADbirdReward(int day, int index) const;
    void SetADbirdReward(int day, int index);

    // A starter package that was never offered has not started, and has already ended.

    DateTime GetStarterPackageStartTime(int packageId) const;
    void SetStarterPackageStartTime(int packageId, DateTime date);

    DateTime GetStarterPackageEndTime(int packageId) const;
    void SetStarterPackageEndTime(int packageId, DateTime date);

    bool GetStarterPackagePurchase(int packageId) const;
    void SetStarterPackagePurchase(int packageId);

    // The discount on removing the ads

    DateTime GetAdRemoveDiscountStartTime() const;
    void SetAdRemoveDiscountStartTime(DateTime date);

    DateTime GetAdRemoveDiscountEndTime() const;
    void SetAdRemoveDiscountEndTime(DateTime date);

    bool IsAdRemoveDiscountOn() const;
    void SetIsAdRemoveDiscountOn(bool active);

    // The guide event for new players

    bool IsNewUserGuideEventOn() const;
    void SetIsNewUserGuideEventOn(bool active);

    bool IsNewUserGuideEventAllClearReward() const;
    void SetIsNewUserGuideEventAllClearReward(bool active);

    // The final tower

    void SetFinalTowerTicketLastReceiveTime(DateTime date);

    int GetFinalTowerMaxClearDungeonId() const;
    void SetFinalTowerMaxClearDungeonId(int stageId);

    /// How many ad rewards are left today.
    int GetFinalTowerAdDailyRewardCount();
    void UseFinalTowerAdDailyReward();

    /// Forgets the ad rewards of other days.
    void UpdateFinalTowerAdRewardCount();
};

}  // namespace ember
