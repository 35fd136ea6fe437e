#pragma once

#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Templates.h"
#include "player/rules/contents/ContentsPopupServices.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class RectTransform;
class SpriteAnimator;
class Graphic;
class Text;
class TweenBase;
class UITweenAlpha;
class UITweenPosition;
class UITweenScale;

/// Tells that a content has opened: its icon shows half-clear under a lock, turns solid, and once dismissed
/// flies to the HUD button where the content now lives. Several wait in a queue and come one after another.
class UIContentsOpenPopup : public UIManagedPanel {
public:
    /// The icon template of one content type.
    struct IconData {
        ContentsOpenType Type{};
        TemplateRef Obj;

        void Bind(Bindings& b);
    };

    /// Queues the entries whose content is in service behind those already queued; `callback` runs once when
    /// the queue is done.
    void SetUI(const std::vector<ContensOpenData>& list, std::function<void()> callback);
    void SetUI();
    void ClosePopup();
    /// Leaves the screen to the fight's result card, which it must not cover. The queue and the callback
    /// wait, and once the screen is free again the entry it left starts over.
    void StepAside();
    void RunFadeAnimation();
    void RunColorAnimation();
    void Open() {}

    ContensOpenData NowContentsOpenData() const;
    TemplateRef GetIconObj(const ContensOpenData& entry) const;
    /// The middle of the target in the icon rectangle's anchored space; zero for no target.
    Vector2 GetAnchoredPositionToTarget(Node* target);

    size_t QueuedCount() const { return contentsOpenList.size(); }

    /// Its `dim` fades with the flying icon, which the shared backdrop would not.
    bool DrawsOwnDim() const override { return true; }

    void Bind(Bindings& b) override;

protected:
    void OnMaximize() override;

private:
    /// Runs at the end of the queue, after the callbacks of the openings queued before.
    void QueueCallback(std::function<void()> callback);
    void StartAni();
    void EndAni();
    void UpdateIcon();
    void UpdateText();
    std::vector<Ref<Graphic>> IconGraphics() const;
    Routine ColorAnimationRoutine();
    Routine FadeAnimationRoutine();
    void HidePopupBackdrop() const;
    Task<> AsyncComeBack();

    Ref<RectTransform> _centerIconRect;
    Ref<Text> _titleText;
    Ref<Text> _unLockText;
    Ref<Text> _infoText;
    Ref<Node> _lockIcon;
    Ref<UITweenPosition> _tweenPos;
    Ref<UITweenAlpha> _tweenAlpha;
    Ref<UITweenScale> _tweenScale;
    Ref<UITweenAlpha> _titleTweenAlpha;
    Ref<UITweenAlpha> _dimTweenAlpha;
    std::vector<Ref<TweenBase>> _tweenList;
    std::vector<Ref<SpriteAnimator>> _spriteAnimatorList;
    Ref<SpriteAnimator> _endEffect;
    float _iconScale = 1;
    float _colorAniDelayTime = 0;
    std::vector<IconData> IconDataList;

    Ref<Node> copyObj;
    std::vector<ContensOpenData> contentsOpenList;
    RoutineSlot fadeAnimationRoutine;
    RoutineSlot colorAnimationRoutine;
    bool runCloseAni = false;
    bool isCloseFlag = false;
    std::function<void()> _callback;
};

}  // namespace ember
