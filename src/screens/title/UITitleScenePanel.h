#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;
class TitleLogo;

/// The title's own layer: the version, the player id, the login buttons, and a bar that creeps towards the
/// end of the start while the steps run, with a line of the story under it.
class UITitleScenePanel : public Component {
public:
    /// The fast phase of a creeping run takes this long, in game time.
    static constexpr float LOADING_WAIT_TIME = 15;

    void Bind(Bindings& b) override;

    void SetActiveProgressBar(bool active);
    void StartProgressRoutine();
    void StartProgressRoutine(float pStartValue, float pEndValue);
    void StopProgreeRoutine();
    /// Never moves the bar back.
    void SetProgressValue(float value);
    void StartProgressEndRoutine(float loadEndValue);

    void ShowProgressText(bool show);
    void SetProgressText(const std::string& pStr);

    void ShowGooglePlayLoginBtn(bool show);
    void ShowGuestLoginBtn(bool show);
    void ShowGoogleLoginBtn(bool show);
    void ShowAppleLoginBtn(bool show);
    void ShowAuthKeyLoginBtn(bool show);
    void ShowUUIDText(bool show);

    float progressValue = 0;
    bool runEndAni = false;
    bool isAuthKeyLogin = false;

    Ref<Text> UUIDText;

private:
    void OnCreate() override;
    void Update() override;

    Routine WaitForTexts();
    Routine CreepRoutine(float pStartValue, float pEndValue);
    Routine EndRoutine(float loadEndValue);
    void Redraw();

    void OnAuthKeyLoginClick();
    void OnGuestLoginClick();
    void OnGooglePlayLoginClick();
    void OnGoogleLoginClick();
    void OnAppleLoginClick();
    /// False while the texts load, or in the lock after another press.
    bool TakeClick();

    Ref<Text> VersionText;
    Ref<Node> AuthKeyLoginBtnObj;
    Ref<Node> GooglePlayLoginBtnObj;
    Ref<Node> GoogleLoginBtnObj;
    Ref<Node> AppleLoginBtnObj;
    Ref<Node> GuestLoginBtnObj;
    Ref<Node> ProgressBarObj;
    Ref<Image> ProgressBarImage;
    Ref<Text> ProgressPercent;
    Ref<Node> ProgressTextObj;
    Ref<Text> ProgressText;
    Ref<TitleLogo> TitleLogo;

    float startValue = 0;
    float endValue = 1;
    bool isClicked = false;
    bool areTextsLoaded = false;
    float ticker = 0;
    RoutineSlot _progressCor;
    RoutineSlot _progressEndCor;
};

}  // namespace ember
