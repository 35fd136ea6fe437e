/*
 * Drives the title's login buttons, loading bar and id label. A login click is taken only when the
 * texts are loaded and no other click is fresh; it then writes a provider to the session. Two
 * routines move the bar, a slow creep while loading goes on and a quick run to the end, and both
 * work on the shared progressValue, which Redraw turns into the fill, the percentage and the text.
 */
#include "screens/title/UITitleScenePanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/texts/LocalizationReader.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Version.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/title/TitleLoadString.h"
#include "screens/title/TitleLogo.h"
#include "session/QXVantelManager.h"

namespace ember {
namespace {

/// The remembered id shows at the next start before the login has ended.
constexpr std::string_view UUID_PREF = "titleShow_UUID";
constexpr float CLICK_LOCK_SECONDS = 0.2f;
/// The fast phase stops this short of the end, which the slow phase then creeps over.
constexpr float SLOW_STRETCH = 0.01f;
// At this rate the last 0.01 of the bar takes 0.01 * 5000 = 50 seconds.
constexpr float SLOW_SECONDS_PER_UNIT = 5000;

void WriteProvider(vantel::LoginProviderKey key) {
    // Without a session manager the choice is dropped silently.
    if (QXVantelManager* session = QXVantelManager::Find()) {
        session->SetLoginProviderKey(key);
    }
}

}  // namespace

REGISTER_COMPONENT(UITitleScenePanel);

void UITitleScenePanel::Bind(Bindings& b) {
    b("VersionText", VersionText);
    b("UUIDText", UUIDText);
    b("AuthKeyLoginBtnObj", AuthKeyLoginBtnObj);
    b("GooglePlayLoginBtnObj", GooglePlayLoginBtnObj);
    b("GoogleLoginBtnObj", GoogleLoginBtnObj);
    b("AppleLoginBtnObj", AppleLoginBtnObj);
    b("GuestLoginBtnObj", GuestLoginBtnObj);
    b("ProgressBarObj", ProgressBarObj);
    b("ProgressBarImage", ProgressBarImage);
    b("ProgressPercent", ProgressPercent);
    b("ProgressTextObj", ProgressTextObj);
    b("ProgressText", ProgressText);
    b("TitleLogo", TitleLogo);
    b.Handler("OnAuthKeyLoginClick", &UITitleScenePanel::OnAuthKeyLoginClick);
    b.Handler("OnGuestLoginClick", &UITitleScenePanel::OnGuestLoginClick);
    b.Handler("OnGooglePlayLoginClick", &UITitleScenePanel::OnGooglePlayLoginClick);
    b.Handler("OnGoogleLoginClick", &UITitleScenePanel::OnGoogleLoginClick);
    b.Handler("OnAppleLoginClick", &UITitleScenePanel::OnAppleLoginClick);
}

void UITitleScenePanel::OnCreate() {
    VersionText->SetText(AppVersion());
    TitleLogo->ShowLogo(true);
    // Until this routine has set areTextsLoaded, TakeClick turns login clicks away.
    StartRoutine(WaitForTexts());
}

Routine UITitleScenePanel::WaitForTexts() {
    while (!LocalizationReader::IsLoadDone()) {
        co_await NextFrame();
    }
    areTextsLoaded = true;
}

void UITitleScenePanel::Update() {
    if (!isClicked) {
        return;
    }
    // Unscaled time lets the lock run out even if the game's time scale is zero.
    ticker += Time::UnscaledDeltaTime();
    if (ticker > CLICK_LOCK_SECONDS) {
        ticker = 0;
        isClicked = false;
    }
}

void UITitleScenePanel::SetActiveProgressBar(bool active) {
    ProgressBarObj->SetActive(active);
    ProgressTextObj->SetActive(active);
    if (active) {
        StartProgressRoutine();
    } else {
        StopProgreeRoutine();
    }
}

void UITitleScenePanel::StartProgressRoutine() {
    // Resumes from where the bar stands towards the last end value, so hiding and showing the bar
    // doesn't send it back to its start.
    startValue = progressValue;
    RestartRoutine(_progressCor, CreepRoutine(progressValue, endValue));
}

void UITitleScenePanel::StartProgressRoutine(float pStartValue, float pEndValue) {
    startValue = pStartValue;
    endValue = pEndValue;
    RestartRoutine(_progressCor, CreepRoutine(pStartValue, pEndValue));
}

void UITitleScenePanel::StopProgreeRoutine() {
    _progressCor.Stop();
}

// Moves in two phases, so that the bar keeps stirring however long loading takes. From 0 to an end
// of 0.5, it first covers 0.49 in LOADING_WAIT_TIME seconds, then creeps over the last 0.01. The
// speed comes from the limit and not from the distance, so a later start makes the first phase
// shorter.
Routine UITitleScenePanel::CreepRoutine(float pStartValue, float pEndValue) {
    progressValue = pStartValue;
    const float limit = pEndValue - SLOW_STRETCH;
    Redraw();
    while (progressValue < limit) {
        progressValue += Time::DeltaTime() * limit / LOADING_WAIT_TIME;
        if (progressValue >= limit) {
            // Cut back to the limit, or one long frame could jump over the slow stretch.
            progressValue = limit;
            Redraw();
            break;
        }
        Redraw();
        co_await NextFrame();
    }
    while (progressValue < pEndValue) {
        // The wait comes first, since the fast phase can end without yielding and its frame time
        // would otherwise be counted twice.
        co_await NextFrame();
        progressValue += Time::DeltaTime() / SLOW_SECONDS_PER_UNIT;
        Redraw();
    }
    progressValue = pEndValue;
    Redraw();
}

void UITitleScenePanel::SetProgressValue(float value) {
    if (!ProgressBarObj->ActiveInHierarchy()) {
        SetActiveProgressBar(true);
    }
    // This call moves the bar only forward and keeps it within 0 to 1: at 0.6, a value of 0.4
    // changes nothing and 1.2 gives 1.
    progressValue = std::clamp(std::max(value, progressValue), 0.f, 1.f);
    Redraw();
}

void UITitleScenePanel::StartProgressEndRoutine(float loadEndValue) {
    // The creep must stop first, because both routines write progressValue.
    StopProgreeRoutine();
    RestartRoutine(_progressEndCor, EndRoutine(loadEndValue));
}

Routine UITitleScenePanel::EndRoutine(float loadEndValue) {
    runEndAni = true;
    // Measured once, at the start, and then added on each frame. A first frame of 1/60 s gives
    // about 0.033, so going from 0.4 to 1 takes about 18 frames.
    const float step = Time::DeltaTime() * 2;
    while (progressValue < loadEndValue) {
        co_await NextFrame();
        progressValue += step;
        Redraw();
    }
    // Removes the overshoot of the last step, so the bar ends exactly on the requested value.
    progressValue = loadEndValue;
    Redraw();
    runEndAni = false;
}

void UITitleScenePanel::Redraw() {
    ProgressBarImage->SetFillAmount(progressValue);
    // Zero shows no number at all; 0.4567 shows as 45.67%.
    ProgressPercent->SetText(progressValue == 0 ? std::string()
                                                : fmt::format("{:.2f}%", progressValue * 100));
    ProgressText->SetText(TitleLoadString::GetStoryStr(progressValue));
}

void UITitleScenePanel::ShowProgressText(bool show) {
    ProgressTextObj->SetActive(show);
}

void UITitleScenePanel::SetProgressText(const std::string& pStr) {
    // This text lasts until the next Redraw, which writes the one from TitleLoadString over it.
    ProgressText->SetText(pStr);
}

void UITitleScenePanel::ShowGooglePlayLoginBtn(bool show) {
    GooglePlayLoginBtnObj->SetActive(show);
}

void UITitleScenePanel::ShowGuestLoginBtn(bool show) {
    GuestLoginBtnObj->SetActive(show);
}

void UITitleScenePanel::ShowGoogleLoginBtn(bool show) {
    GoogleLoginBtnObj->SetActive(show);
}

void UITitleScenePanel::ShowAppleLoginBtn(bool show) {
    AppleLoginBtnObj->SetActive(show);
}

void UITitleScenePanel::ShowAuthKeyLoginBtn(bool show) {
    AuthKeyLoginBtnObj->SetActive(show);
}

void UITitleScenePanel::ShowUUIDText(bool show) {
    QXVantelManager* session = QXVantelManager::Find();
    if (!UUIDText || !session) {
        return;
    }
    int id = session->CharacterId();
    // An id of 0 means that none is known yet, so the one remembered from an earlier run stands
    // in. If that is 0 too, the label is hidden whatever the caller asked for.
    if (id == 0) {
        id = Preferences::GetInt(UUID_PREF);
    }
    if (id == 0) {
        UUIDText->GetNode().SetActive(false);
        return;
    }
    // Stored even when the label stays hidden, so that the next start can show it.
    Preferences::SetInt(UUID_PREF, id);
    UUIDText->SetText(fmt::format("UUID : {}", id));
    UUIDText->GetNode().SetActive(show);
}

// Tests and takes the click lock in one step. The caller acts only on true, and Update frees the
// lock after CLICK_LOCK_SECONDS, so a quick second tap on another button can't change the
// provider.
bool UITitleScenePanel::TakeClick() {
    if (!areTextsLoaded || isClicked) {
        return false;
    }
    isClicked = true;
    return true;
}

void UITitleScenePanel::OnAuthKeyLoginClick() {
    if (TakeClick()) {
        // The provider written here is the same as for a guest login; this flag is what tells the
        // two apart.
        isAuthKeyLogin = true;
        WriteProvider(vantel::LoginProviderKey::Guest);
    }
}

void UITitleScenePanel::OnGuestLoginClick() {
    if (TakeClick()) {
        WriteProvider(vantel::LoginProviderKey::Guest);
    }
}

void UITitleScenePanel::OnGooglePlayLoginClick() {
    if (TakeClick()) {
        // The two Google buttons map to different keys: this one to Google, the other to Gmail.
        WriteProvider(vantel::LoginProviderKey::Google);
    }
}

void UITitleScenePanel::OnGoogleLoginClick() {
    if (TakeClick()) {
        WriteProvider(vantel::LoginProviderKey::Gmail);
    }
}

void UITitleScenePanel::OnAppleLoginClick() {
    if (TakeClick()) {
        WriteProvider(vantel::LoginProviderKey::Apple);
    }
}

}  // namespace ember
