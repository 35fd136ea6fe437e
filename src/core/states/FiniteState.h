#pragma once

namespace ember {

/// One state of an owner of type `T`, driven by a `FiniteStateMachine`.
template <class T>
class FiniteState {
public:
    virtual ~FiniteState() = default;

    void Init(T& newOwner) { owner = &newOwner; }

    virtual void EnterState() = 0;
    virtual void UpdateState() = 0;
    virtual void FixedUpdateState() {}
    virtual void ExitState() = 0;

protected:
    FiniteState() = default;

    /// The owner holds the machine, and so outlives its states.
    T* owner = nullptr;
};

}  // namespace ember
