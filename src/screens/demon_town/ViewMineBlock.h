#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

namespace ember {

class Animator;
class Button;
class Image;
class Text;
class UITweenAlpha;
class UITweenPosition;

/// One block of the mine's floor: the stone over a covered block, the random ore's stone, the goal, the bomb
/// and the reward that rises from it. While its animator is enabled the block is busy. Setters chain.
class ViewMineBlock : public Component {
public:
    using OnClick = std::function<void()>;

    ViewMineBlock& SetTextAmount(std::string_view text);
    /// The only handler of the block's button; none for null.
    ViewMineBlock& OnClickBlock(OnClick callback);
    ViewMineBlock& SetActiveRandomStone(bool active);
    ViewMineBlock& SetActiveGoal(bool active);
    ViewMineBlock& SetActiveStone(bool active);
    ViewMineBlock& SetActiveAniWrap(bool active);
    ViewMineBlock& SetActiveBombIcon(bool active);
    ViewMineBlock& SetActiveTouchText(bool active);
    ViewMineBlock& SetActive(bool active);

    Animator& GetAnimator() const { return *Animator_; }
    Image& ImageIcon() const { return *ImageIcon_; }
    Image& ImageBG() const { return *ImageBG_; }
    UITweenAlpha& GetUITweenAlpha() const { return *UITweenAlpha_; }
    UITweenPosition& GetUITweenPosition() const { return *UITweenPosition_; }
    bool IsBusy() const;

    void Bind(Bindings& b) override;

private:
    Ref<Node> _goStone;
    Ref<Text> _textAmount;
    Ref<Button> _buttonBlcok;
    Ref<Node> _goRandomStone;
    Ref<Node> _goGoal;
    Ref<Node> _goAniWrap;
    Ref<Node> _goBombIcon;
    Ref<Node> _goTouchText;
    Ref<Animator> Animator_;
    Ref<Image> ImageIcon_;
    Ref<Image> ImageBG_;
    Ref<UITweenAlpha> UITweenAlpha_;
    Ref<UITweenPosition> UITweenPosition_;
    OnClick onClick;
};

}  // namespace ember
