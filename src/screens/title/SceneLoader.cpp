/*
 * Shows the loading screen across a scene change and takes it away afterwards. LoadScene starts a
 * chain of three routines, each starting the next: the load itself, a timed run of the gauge to
 * the end, and the fade that destroys the node. The gauge is drawn within a window from `startPer`
 * to `endPer`, which moves on once the scene is loaded. The latest loader is remembered in
 * `nowSceneLoader`, which Get, Remove and IsSceneLoading read.
 */
#include "screens/title/SceneLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Resettable.h"
#include "engine/base/Version.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/title/TitleLoadString.h"
#include "screens/title/TitleLogo.h"
#include "services/analytics/AnalyticsKinds.h"
#include "services/analytics/FirebaseLogger.h"
#include "ui/ports/BackKey.h"
#include "ui/tweens/UITweens.h"

namespace ember {
namespace {

constexpr double GAUGE_DELAY_SECONDS = 0.1;
constexpr float FADE_SECONDS = 0.5f;

Resettable<Ref<SceneLoader>> nowSceneLoader;

void LogInflow(LogUserInflowType step) {
    FirebaseLogger::Instance().LogUserInflow(static_cast<int>(step), EnumName(step));
}

}  // namespace

REGISTER_COMPONENT(SceneLoader);

void SceneLoader::Bind(Bindings& b) {
    b("canvasgroup", canvasgroup);
    b("gaugeImage", gaugeImage);
    b("LoadText", LoadText);
    b("percentText", percentText);
    b("VersionText", VersionText);
    b("UUIDText", UUIDText);
    b("TitleLogo", TitleLogo);
    b("TweenColor", TweenColor);
}

SceneLoader* SceneLoader::Create() {
    SceneLoader* loader = Templates::Instantiate<SceneLoader>("SceneLoader");
    *nowSceneLoader = loader;
    return loader;
}

SceneLoader* SceneLoader::Get() {
    return nowSceneLoader->Get();
}

bool IsSceneLoading() {
    const SceneLoader* loader = SceneLoader::Get();
    return loader != nullptr && loader->ActiveSelf();
}

void SceneLoader::Remove() {
    if (SceneLoader* loader = Get()) {
        loader->GetNode().Destroy();
    }
}

void SceneLoader::OnCreate() {
    // The routines run on this component, so the node has to survive the scene change for the
    // gauge and the fade to finish.
    GetNode().SetPersistent();
    Scenes::Loaded().Subscribe(this, &SceneLoader::OnSceneLoaded);
}

void SceneLoader::OnSceneLoaded() {
    LogInflow(LogUserInflowType::end_load_scene);
}

void SceneLoader::LoadScene(std::string sceneName, float startValue, float endValue) {
    VersionText->SetText(AppVersion());
    // IsSceneLoading reads this same switch, so it reports true from here on.
    GetNode().SetActive(true);
    // The window is set before the routine starts, because its first step already draws with it.
    startPer = startValue;
    endPer = endValue;
    StartRoutine(loadSceneRoutine, LoadRoutine(std::move(sceneName)));
}

void SceneLoader::SetLoadingUI(float value) {
    // Maps `value` from 0 to 1 onto the current window: with a window from 0.3 to 0.5, a value of
    // 0.5 gives 0.4, shown as 40.00%. Only `value` is clamped, so callers of LoadScene have to
    // pass bounds between 0 and 1 themselves.
    const float progress = startPer + std::clamp(value, 0.f, 1.f) * (endPer - startPer);
    percentText->SetText(fmt::format("{:.2f}%", progress * 100));
    gaugeImage->SetFillAmount(progress);
    LoadText->SetText(TitleLoadString::GetStoryStr(progress));
}

Routine SceneLoader::LoadRoutine(std::string sceneName) {
    SetLoadingUI(0);
    // No progress is drawn during the load: the gauge rests at the start of the window and jumps
    // to its end afterwards.
    co_await Scenes::Load(std::move(sceneName));
    co_await NextFrame();
    SetLoadingUI(1);
    // The order matters: `startPer` takes the old end before that is overwritten. The next
    // routine's value 0 then equals the last value 1 here, so the gauge does not jump back.
    startPer = endPer;
    endPer = 1;
    StartRoutine(loadeRoutine, GaugeRoutine(GAUGE_DELAY_SECONDS));
}

Routine SceneLoader::GaugeRoutine(double delay) {
    float fill = 0;
    SetLoadingUI(0);
    co_await DelayRealtime(delay);
    while (fill < 1) {
        // Adds unscaled seconds, so the rest of the gauge fills in about one second however large
        // it is, and even while game time is paused.
        fill = std::min(fill + Time::UnscaledDeltaTime(), 1.f);
        SetLoadingUI(fill);
        co_await NextFrame();
    }
    SetLoadingUI(1);
    TweenColor->StartTween();
    // The fade waits for the colour tween to play out its own length.
    co_await DelayRealtime(TweenColor->TweenTime);
    StartRoutine(fadeOutRoutine, FadeOutRoutine());
}

Routine SceneLoader::FadeOutRoutine() {
    float timer = 0;
    while (true) {
        // Advances by a fixed step per frame, so one long frame cannot swallow the fade, and its
        // real length follows the frame rate. The cap keeps the ratio at 1 or below, since the
        // root below would otherwise be taken of a negative number.
        timer = std::min(timer + Time::FIXED_DELTA_TIME, FADE_SECONDS);
        const float ratio = timer / FADE_SECONDS;
        // The alpha follows a quarter circle, slow at first and steep at the end: at 0.3 of 0.5
        // seconds the ratio is 0.6 and the alpha 0.8.
        canvasgroup->SetAlpha(std::sqrt(1 - ratio * ratio));
        if (timer >= FADE_SECONDS) {
            break;
        }
        co_await NextFrame();
    }
    LogInflow(LogUserInflowType::fade_out_end);
    FirebaseLogger::Instance().Logd0_flow_check(0, "인게임 진입");
    GetNode().Destroy();
}

}  // namespace ember
