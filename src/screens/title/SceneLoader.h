#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

class CanvasGroup;
class Image;
class Text;
class TitleLogo;
class UITweenColor;

/// The loading screen between the title and the main scene. It outlives the change of scene, runs its gauge
/// to the end, and fades itself out.
class SceneLoader : public Component {
public:
    static SceneLoader* Create();
    static SceneLoader* Get();
    static void Remove();

    void LoadScene(std::string sceneName, float startValue, float endValue);
    void SetLoadingUI(float value);

    void Bind(Bindings& b) override;

    Ref<Text> UUIDText;
    Ref<TitleLogo> TitleLogo;

private:
    void OnCreate() override;

    void OnSceneLoaded();
    Routine LoadRoutine(std::string sceneName);
    Routine GaugeRoutine(double delay);
    Routine FadeOutRoutine();

    Ref<CanvasGroup> canvasgroup;
    Ref<Image> gaugeImage;
    Ref<Text> LoadText;
    Ref<Text> percentText;
    Ref<Text> VersionText;
    Ref<UITweenColor> TweenColor;

    float startPer = 0;
    float endPer = 1;
    RoutineSlot fadeOutRoutine;
    RoutineSlot loadSceneRoutine;
    RoutineSlot loadeRoutine;
};

}  // namespace ember
