#pragma once

#include <functional>
#include <optional>

#include "engine/async/Task.h"

// What the tracking invitation needs of the ads service, the backend and the spirit blessing model.

namespace ember {

/// The answer to the report of the player's tracking choice.
struct RespenseAppTrackingIsRewardDto {
    int successCode = 0;
    bool isRewarded = false;
};

/// The session's `RequestAppTrackingApproval`. Nothing when no answer came.
Task<std::optional<RespenseAppTrackingIsRewardDto>> RequestAppTrackingApproval(bool approval);

/// The model's `InitCheck`: starts the install attribution, then calls.
void CheckSpiritBlessingAttribution(std::function<void()> then);

/// Pushes the invitation, as a first offer or as a repeated one, which calls back as it closes.
void OpenSpiritBlessingPopup(bool isReOpen, std::function<void()> callBack);

// The model's offers of the invitation.
void OfferSpiritBlessingAfterTutorial(std::function<void()> callBack);
void OfferSpiritBlessingAfterLoading(std::function<void()> callBack);
void OfferSpiritBlessingForAd(std::function<void()> callBack);

// The special mission and starter package models.
void CreateSpecialMission();
void ShowSpecialMissionPopup();
void CreateStarterPackageEvent();

}  // namespace ember
