#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Animator;
class Text;

/// Dims the screen, with a bouncing jelly and running dots, once the input has been locked for a while by a
/// call that asked for it.
class LoadingDeem : public Component {
public:
    /// In real seconds.
    static constexpr float WAIT_TIME = 3;

    /// Whether the current input lock wants the overlay.
    static bool IsShow();
    static void SetShow(bool value);

    bool IsOpen() const { return openFlag; }
    void Open();
    void Close();

    void Bind(Bindings& b) override;

private:
    void OnStart() override;
    void Update() override;
    Routine PlayCommaAni();

    Ref<Animator> FadeTween;
    Ref<Animator> JellyAni;
    Ref<Text> Comma;

    bool openFlag = false;
    float waitTime = 0;
    RoutineSlot playCommaAniRoutine;
};

}  // namespace ember
