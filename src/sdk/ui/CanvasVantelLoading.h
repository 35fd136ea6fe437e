#pragma once

#include "engine/scene/Component.h"

namespace ember {
class Animator;
}

namespace ember::vantel {

enum class LoadingViewStatus {
    Starting,
    InRepetition,
    PreparingToEnd,
    Ended,
};

/// A loading overlay. Its opening clip must fire the event `CompleteStart`, and the closing clip, to which
/// the trigger `Ending` leads, must fire `CompleteEnd`.
class CanvasVantelLoading : public Component {
public:
    void StartAnimation();
    void CompleteStart() { Status = LoadingViewStatus::InRepetition; }
    void EndAnimation();
    void CompleteEnd() { Status = LoadingViewStatus::Ended; }

    void SetVisible(bool flag) const { SetActive(flag); }

    void Bind(Bindings& b) override;

    LoadingViewStatus Status = LoadingViewStatus::Starting;

private:
    void OnCreate() override;
    void OnAnimationEvent(const std::string& name);

    Ref<Animator> animator;
};

}  // namespace ember::vantel
