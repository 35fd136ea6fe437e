#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace ember {

class Animator;
class Button;
class Slider;
class Text;
class UIReddot;

namespace Player {
class DemonTownBuildingCache;
}

/// One building on the town map: its name plate, overlays for a building not built or not in service, the
/// countdown of a running build or upgrade, and the thief icon of an invaded town. Setters chain.
class ViewDemonTownBuilding : public Component {
public:
    using OnClick = std::function<void()>;

    ViewDemonTownBuilding& SetTextName(std::string_view text);
    ViewDemonTownBuilding& SetTextRemainTime(std::string_view text);
    ViewDemonTownBuilding& SetActiveBlock(bool active);
    ViewDemonTownBuilding& SetActiveLock(bool active);
    ViewDemonTownBuilding& SetActiveNotice(bool active);
    ViewDemonTownBuilding& SetActiveUpgradeEffect(bool active);
    ViewDemonTownBuilding& SetActiveNameWrap(bool active);
    ViewDemonTownBuilding& SetActive(bool active);
    ViewDemonTownBuilding& SetActiveThiefIcon(bool active);
    /// The only handler of the building's button; none for null.
    ViewDemonTownBuilding& SetOnClickBuilding(OnClick callback);
    ViewDemonTownBuilding& SetOnClickThief(OnClick callback);

    /// Restarts the countdown to the building's upgrade end; nothing while the view is not shown.
    void SetTimeRoutineToEndTime(const Player::DemonTownBuildingCache& cache);

    Animator* GetAnimator() const;
    UIReddot& GetUIReddot() const { return *UIReddot_; }
    Slider& SliderTime() const { return *SliderTime_; }

    void Bind(Bindings& b) override;

private:
    Routine UpdateTime(int buildingId);

    Ref<Button> _buttonBuilding;
    Ref<Text> _textName;
    Ref<Node> _goBlock;
    Ref<Node> _goLock;
    Ref<Node> _goNotice;
    Ref<Text> _textRemainTime;
    Ref<Node> _goUpgradeEffect;
    Ref<Node> _goNameWrap;
    Ref<Node> _goThiefIcon;
    Ref<Button> _buttonThief;
    Ref<Animator> Animator_;
    Ref<UIReddot> UIReddot_;
    Ref<Slider> SliderTime_;
    RoutineSlot _corUpdateTime;
    OnClick onClickBuilding;
    OnClick onClickThief;
};

}  // namespace ember
