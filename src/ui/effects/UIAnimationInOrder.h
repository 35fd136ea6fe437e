#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/ControlEvent.h"

namespace ember {

NAMED_ENUM(OrderType,
    ACTIVATE,
    DEACTIVATE,
    INVOKE,
);

/// Shows, hides and calls things one after another, in real time. Each is an element of its template:
/// `<step Type="ACTIVATE" DelayTime="0.5" TargetObject="stamp"/>`.
class UIAnimationInOrder : public Component {
public:
    struct OrderData {
        OrderType Type = OrderType::ACTIVATE;
        /// The seconds between the step before and this one.
        float DelayTime = 0;
        Ref<Node> TargetObject;
        ControlEvent<> TargetEvent;

        void Bind(Bindings& b);
    };

    /// Puts every target as it is before its first step.
    void ReadyAnimation() const;
    /// From the first step, with the targets as they are.
    void StartAnimation();

    void Bind(Bindings& b) override;

    bool StartWhenEnable = false;
    std::vector<OrderData> DataList;

private:
    void OnEnable() override;
    void OnDisable() override { animationRoutine.StopAndClear(); }

    Routine RunSteps();

    RoutineSlot animationRoutine;
};

}  // namespace ember
