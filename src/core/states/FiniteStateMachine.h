#pragma once

#include "core/log/DebugWrapper.h"
#include "core/states/FiniteState.h"

namespace ember {

/// Holds one state object for each value of `E` and runs the current one. An owner sets it up in one chain:
///
///     machine.Clear().AddFiniteState(Mood::IDLE, std::make_shared<IdleState>()).Init(*this, Mood::IDLE);
///
/// A state may change or even clear the machine from inside its own operations.
template <class T, class E>
class FiniteStateMachine {
public:
    using State = std::shared_ptr<FiniteState<T>>;

    FiniteStateMachine& AddFiniteState(E type, State state) {
        if (!stateMap.try_emplace(type, std::move(state)).second) {
            DebugWrapper::LogErrorFormat("The state {0} is already registered", type);
        }
        return *this;
    }

    /// Forgets every state without leaving the current one.
    FiniteStateMachine& Clear() {
        curState = nullptr;
        prevState = nullptr;
        stateMap.clear();
        return *this;
    }

    void Init(T& newOwner, E state) {
        if (stateMap.empty()) {
            DebugWrapper::LogError("States must be added before the state machine is initialised");
            return;
        }

        owner = &newOwner;
        for (const auto& [type, each] : stateMap) {
            each->Init(*owner);
        }
        ChangeState(state);
    }

    /// A value that has no state leaves the machine without a current one.
    void ChangeState(E state) {
        const auto found = stateMap.find(state);
        ChangeState(found == stateMap.end() ? nullptr : found->second);
    }

    void Update() { Run(&FiniteState<T>::UpdateState); }
    void FixedUpdate() { Run(&FiniteState<T>::FixedUpdateState); }

    void StateRevert() {
        if (prevState) {
            ChangeState(prevState);
        }
    }

private:
    void ChangeState(State state) {
        if (state == curState) {
            return;
        }

        prevState = curState;
        Run(&FiniteState<T>::ExitState);
        curState = std::move(state);
        Run(&FiniteState<T>::EnterState);
    }

    void Run(void (FiniteState<T>::*operation)()) {
        // The copy keeps the state alive should it clear the machine.
        if (const State state = curState) {
            std::invoke(operation, *state);
        }
    }

    T* owner = nullptr;
    State curState;
    State prevState;
    std::map<E, State> stateMap;
};

}  // namespace ember
