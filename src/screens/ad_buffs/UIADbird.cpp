/*
 * Flies a bird across the top of the screen and pays one of the day's rewards for a tap on it.
 * StartBird picks the first unclaimed reward and starts the MoveBird routine; a tap ends that
 * routine and leads through ShowAD to FinishAd, which grants the reward or, after a failed ad,
 * treats the bird as missed. A flight that runs out untapped counts as missed too. The flag runAni
 * spans the flight and the ad, and keeps a second flight from starting meanwhile.
 */
#include "screens/ad_buffs/UIADbird.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/GameManager.h"
#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/async/Time.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "player/UserInfoManager.h"
#include "player/rewards/RewardGrants.h"
#include "player/rules/ad_bird/AdBirdRules.h"
#include "player/rules/ad_bird/AdBirdServices.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/events/EventLogRules.h"
#include "player/rules/flags/OfferRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "services/ads/AdsManager.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/EventRows.h"
#include "tables/shared/MissionPassMissionType.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/ContentsLockType.h"
#include "ui/effects/SpriteAnimator.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/ports/IconNotices.h"
#include "ui/tweens/UITweens.h"

namespace ember {
namespace {

constexpr TextId REWARD_NOTICE_TEXT{22085};
const Vector2 TOP_CENTRE{0.5f, 1};
const DateTime OLE_EPOCH(1899, 12, 30);

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

const vantel::ADbirdConstData& Settings() {
    return *SharedData().adBirdConstData;
}

}  // namespace

REGISTER_COMPONENT(UIADbird);

void UIADbird::Bind(Bindings& b) {
    b("birdObj", birdObj);
    b("MoveStartPos", MoveStartPos);
    b("MoveEndPos", MoveEndPos);
    b("UpDownTween", UpDownTween);
    b("SpriteAni", SpriteAni);
    b("GetRewardBtn", GetRewardBtn);
}

int UIADbird::TodayNumber() {
    // The cast drops the time of day, so the number changes at midnight of the server's KST clock:
    // 1 January 1900 at 18:00 is 2.75 days and gives 2.
    return static_cast<int>((TimeManager::ServerTimeKstNow() - OLE_EPOCH).TotalDays());
}

float UIADbird::EaseInOutSine(float t) {
    // Maps 0 to 1 onto 0 to 1 with a gentle start and stop: 0.25 gives about 0.146, 0.5 gives 0.5
    // and 1 gives 1.
    return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
}

void UIADbird::StartBird() {
    if (!User().Contents().CheckContentsActivate(ContentsLockType::AD_BIRD, /*showNotice=*/false)) {
        return;
    }
    // GetReward claims for this stored day and does not ask for the date again, so a bird that
    // sets off before midnight and is tapped after it still pays for the day it was offered.
    rewardDay = TodayNumber();
    // Stays -1 when the whole day is claimed, which ends the call below. With a maxCount of 3 and
    // indices 0 and 1 claimed, the loop stops at 2.
    rewardIdx = -1;
    for (int index = 0; index < Settings().maxCount; ++index) {
        if (!User().Offers().GetADbirdReward(rewardDay, index)) {
            rewardIdx = index;
            break;
        }
    }
    if (rewardIdx < 0 || runAni) {
        return;
    }
    runAni = true;
    GetRewardBtn->SetOnClick(this, &UIADbird::OnTap);
    StartRoutine(moveBirdRoutine, MoveBird());
}

// Breaks the flight off without a reward and, unlike a missed bird, without setting a new spawn
// time.
void UIADbird::StopBird() {
    moveBirdRoutine.StopAndClear();
    birdObj->GetNode().SetActive(false);
    runAni = false;
}

Routine UIADbird::MoveBird() {
    birdObj->GetNode().SetActive(true);
    UpDownTween->Ready();
    UpDownTween->StartTween();
    SpriteAni->StartAnimation();
    const Vector2 start = GetNewAnchoredPosition(*MoveStartPos, TOP_CENTRE, TOP_CENTRE);
    const Vector2 end = GetNewAnchoredPosition(*MoveEndPos, TOP_CENTRE, TOP_CENTRE);
    // Start and end are worked out for top-centre anchors, so the bird must have the same ones;
    // under others the same numbers would mean a different place.
    birdObj->SetAnchors(TOP_CENTRE, TOP_CENTRE);
    // A duration of zero or less becomes 0 and skips the loop, so the division by it is never
    // reached and the bird counts as missed at once.
    const float duration = std::max(Settings().duration, 0.0f);
    float t = 0;
    while (t < duration) {
        // Unscaled time keeps the flight's pace whatever the game's time scale is. The cap makes
        // the last step use a share of exactly 1, however long the frame was.
        t = std::min(t + Time::UnscaledDeltaTime(), duration);
        const float share = EaseInOutSine(t / duration);
        birdObj->SetAnchoredPosition(start + (end - start) * share);
        co_await NextFrame();
    }
    runAni = false;
    birdObj->GetNode().SetActive(false);
    NoClickADbird();
}

Vector2 UIADbird::GetNewAnchoredPosition(RectTransform& rect, Vector2 anchorMin, Vector2 anchorMax) {
    const Vector2 size = birdObj->GetNode().GetComponent<RectTransform>()->Size();
    const Vector2 position = rect.AnchoredPosition();
    const Vector2 anchor = rect.AnchorMin();
    const Vector2 pivot = rect.Pivot();
    return {position.x + size.x * (anchor.x - anchorMin.x) + pivot.x * size.x * (anchorMax.x - anchorMin.x),
            position.y + size.y * (anchor.y - anchorMin.y) + pivot.y * size.y * (anchorMax.y - anchorMin.y)};
}

void UIADbird::OnTap() {
    if (!runAni) {
        return;
    }
    // Stopping the routine keeps it from reaching its own end, which would count the tapped bird
    // as missed. The flag runAni stays set until FinishAd.
    moveBirdRoutine.StopAndClear();
    birdObj->GetNode().SetActive(false);
    ShowAD();
}

void UIADbird::ShowAD() {
    // Held by the completion, so that the input is free again however the ad ends.
    auto lock = std::make_shared<InputLock>(true);
    AdsManager& ads = AdsManager::Instance();
    // A holder of the ad pass sees no result to check, so the callback always counts as rewarded.
    if (User().Buffs().IsAdPassActivated()) {
        ads.IsAdPassActivatedEvent(Callback(this, [this, lock] { FinishAd(true); }));
        return;
    }
    ads.ShowAd(Callback(this,
                        [this, lock](AdNetworkErrorType error, const std::string& message) {
                            if (error != AdNetworkErrorType::NONE) {
                                UINoticeManager::ShowDefaultNotice(message);
                            }
                            FinishAd(error == AdNetworkErrorType::NONE);
                        }),
               /*isForce=*/false, LogAdType::bird);
}

void UIADbird::FinishAd(bool isRewarded) {
    if (isRewarded) {
        GetReward();
    } else {
        NoClickADbird();
    }
    runAni = false;
}

void UIADbird::GetReward() {
    const vantel::ADbirdConstData& settings = Settings();
    // The daily count and the list of bundle ids are separate settings, so the index must fit
    // both: with a maxCount of 5 and 3 ids, index 3 pays nothing. The claimed check makes a
    // repeated call for the same day and index harmless.
    if (rewardIdx < 0 || rewardIdx >= settings.maxCount ||
        rewardIdx >= static_cast<int>(settings.rewardMailBundleIds.size()) ||
        User().Offers().GetADbirdReward(rewardDay, rewardIdx)) {
        return;
    }
    // Marked before the grant, so that the check above already holds for a repeated call.
    User().Offers().SetADbirdReward(rewardDay, rewardIdx);
    const auto bundles = GameExtensions::GetMailBundleDtoArrayById(
        static_cast<int>(settings.rewardMailBundleIds[static_cast<size_t>(rewardIdx)]));
    if (!bundles.empty()) {
        const vantel::MailBundleDto& reward = bundles.front();
        IconNotices::ShowItemNotice(reward.itemId, reward.itemCount, Localization::Dev(REWARD_NOTICE_TEXT));
        GameExtensions::AddItem(reward, LogSourceType::none);
    }
    // The wait after a paid reward has its own setting, apart from the one for a missed bird.
    User().AdBird().SetADbirdSpawnTime(TimeManager::ServerTimeKstNow() +
                                       TimeSpan::FromSeconds(settings.respawnCoolTimeWithReward));
    User().EventLogs().AddNewUserEventQuestData(vantel::MissionPassMissionType::KillAdBird, 1);
}

// A failed ad comes here as well, so it brings the same wait as a bird that nobody tapped.
void UIADbird::NoClickADbird() {
    User().AdBird().SetADbirdSpawnTime(TimeManager::ServerTimeKstNow() +
                                       TimeSpan::FromSeconds(Settings().respawnCoolTimeNoClick));
}

}  // namespace ember
