#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace ember {

class Button;
class RectTransform;
class SpriteAnimator;
class UITweenPosition;

/// A day and an index of the bird's rewards, as the save remembers a claimed one.
struct ADbirdRewardData {
    int rewardDay = 0;
    int rewardIdx = 0;

    ADbirdRewardData() = default;
    ADbirdRewardData(int day, int index) : rewardDay(day), rewardIdx(index) {}
    void Set(int day, int index) {
        rewardDay = day;
        rewardIdx = index;
    }
};

/// The bird that now and then flies across the top of the adventure stage. A tap plays an ad, or with the ad
/// pass skips it, and grants one of the day's rewards; a bird that nobody taps comes back after a while.
class UIADbird : public Component {
public:
    /// Offers today's next reward and sets off, unless all are claimed or a flight runs.
    void StartBird();
    void StopBird();
    void ShowAD();
    void GetReward();
    void NoClickADbird();

    /// The rectangle's anchored position, as it would be with the new anchors.
    Vector2 GetNewAnchoredPosition(RectTransform& rect, Vector2 anchorMin, Vector2 anchorMax);

    /// The server's day as days since 30 December 1899.
    static int TodayNumber();
    static float EaseInOutSine(float t);

    bool IsRunning() const { return runAni; }
    int RewardDay() const { return rewardDay; }
    int RewardIdx() const { return rewardIdx; }

    void Bind(Bindings& b) override;

private:
    void OnTap();
    void FinishAd(bool isRewarded);
    Routine MoveBird();

    Ref<RectTransform> birdObj;
    Ref<RectTransform> MoveStartPos;
    Ref<RectTransform> MoveEndPos;
    Ref<UITweenPosition> UpDownTween;
    Ref<SpriteAnimator> SpriteAni;
    Ref<Button> GetRewardBtn;

    bool runAni = false;
    RoutineSlot moveBirdRoutine;
    int rewardDay = 0;
    int rewardIdx = -1;
};

}  // namespace ember
