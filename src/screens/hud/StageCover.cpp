/*
 * Drives the black cover and the stage name over it. ShowStageName blackens the cover and starts
 * the name's tweens, StageNameSeconds tells how long these run, and Fade changes the cover's alpha
 * over the following frames.
 */
#include "screens/hud/StageCover.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/async/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"
#include "ui/tweens/TweenBase.h"

namespace ember::StageCover {
namespace {

void SetAlpha(Image& image, float alpha) {
    Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

}  // namespace

Routine Fade(Ref<Image> cover, bool towardsBlack, float time) {
    cover->SetActive(true);
    const float start = towardsBlack ? 0.f : 1.f;
    const float end = towardsBlack ? 1.f : 0.f;
    float timer = 0;
    while (timer < time) {
        // Capped at the full time, so the last step lands exactly on the end alpha. Clearing over
        // 2 seconds, the cover is at alpha 0.75 after 0.5.
        timer = std::min(timer + Time::UnscaledDeltaTime(), time);
        SetAlpha(*cover, std::lerp(start, end, timer / time));
        co_await NextFrame();
    }
    if (!towardsBlack) {
        cover->SetActive(false);
    }
}

void SetBlack(Image& cover) {
    cover.SetActive(true);
    SetAlpha(cover, 1);
}

bool ShowStageName(Text& nameText, Image& cover, int64_t stageId) {
    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(stageId);
    if (!stage) {
        return false;
    }
    SetBlack(cover);
    nameText.SetActive(true);
    nameText.SetText(stage->Name);
    std::vector<TweenBase*> tweens = nameText.GetNode().GetComponentsInChildren<TweenBase>(Inactive::INCLUDE);
    std::ranges::sort(tweens, std::greater{}, &TweenBase::DelayTime);
    for (TweenBase* tween : tweens) {
        tween->Ready();
        tween->StartTween();
    }
    return true;
}

float StageNameSeconds(const Text& nameText) {
    // The latest end counts, not the sum: tweens of 0.5 + 1 and 2 + 0.5 seconds give 2.5. Without
    // tweens it is 0.
    float seconds = 0;
    for (const TweenBase* tween : nameText.GetNode().GetComponentsInChildren<TweenBase>(Inactive::INCLUDE)) {
        seconds = std::max(seconds, tween->DelayTime + tween->TweenTime);
    }
    return seconds;
}

}  // namespace ember::StageCover
