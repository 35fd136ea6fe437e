/*
 * Runs a list of timed steps, each of which shows a node, hides one or emits an event. Preparing
 * puts the nodes in the opposite state, and a coroutine then waits out each delay and applies its
 * step. Enabling can start both, and disabling stops the coroutine.
 */
#include "ui/effects/UIAnimationInOrder.h"

#include "core/log/DebugWrapper.h"
#include "engine/scene/Bindings.h"

namespace ember {

namespace {

void RunStep(const UIAnimationInOrder::OrderData& step) {
    switch (step.Type) {
        case OrderType::ACTIVATE:
        case OrderType::DEACTIVATE:
            step.TargetObject->SetActive(step.Type == OrderType::ACTIVATE);
            break;
        case OrderType::INVOKE:
            step.TargetEvent.Emit();
            break;
        default:
            DebugWrapper::LogErrorFormat("알 수 없는 orderType : {0}", static_cast<int>(step.Type));
    }
}

}  // namespace

REGISTER_COMPONENT(UIAnimationInOrder);

void UIAnimationInOrder::OrderData::Bind(Bindings& b) {
    b("Type", Type);
    b("DelayTime", DelayTime);
    b.Optional("TargetObject", TargetObject);
    b("TargetEvent", TargetEvent);
}

void UIAnimationInOrder::ReadyAnimation() const {
    // Going backwards gives the first step on a node the last word: a node that is activated and
    // later deactivated is set visible, then hidden, and so starts hidden.
    for (const OrderData& step : DataList | std::views::reverse) {
        const bool hides = step.Type == OrderType::DEACTIVATE;
        if (!hides && step.Type != OrderType::ACTIVATE) {
            continue;
        }
        if (!step.TargetObject) {
            DebugWrapper::LogError(hides ? "TargetObject가 null 이므로 애니메이션을 실행할 수 없음"
                                         : "TargetObject가 null 이므로 애니메이션 실행할 수 없음");
            // By now the targets of later steps have been set, but those of earlier steps have
            // not.
            return;
        }
        step.TargetObject->SetActive(hides);
    }
}

void UIAnimationInOrder::StartAnimation() {
    RestartRoutine(animationRoutine, RunSteps());
}

void UIAnimationInOrder::Bind(Bindings& b) {
    b("StartWhenEnable", StartWhenEnable);
    b("step", DataList);
}

void UIAnimationInOrder::OnEnable() {
    if (StartWhenEnable) {
        ReadyAnimation();
        StartAnimation();
    }
}

Routine UIAnimationInOrder::RunSteps() {
    for (size_t i = 0; i < DataList.size(); ++i) {
        // A step without a delay runs at once after the one before, with no suspension between
        // them.
        if (DataList[i].DelayTime > 0) {
            co_await WaitSecondsRealtime(DataList[i].DelayTime);
        }
        // The list is public and could shrink during the wait, so the index is checked again.
        RunStep(DataList.at(i));
    }
}

}  // namespace ember
