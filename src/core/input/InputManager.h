#pragma once

#include "core/singletons/SingletonObject.h"
#include "engine/async/Signal.h"

namespace ember {

/// Keeps touches from the UI while something must not be interrupted, above all a server call. Locks nest,
/// and do nothing without a manager. Prefer `InputLock`, which cannot forget to unlock.
class InputManager : public SingletonObject<InputManager> {
public:
    /// The latest lock decides whether a long wait shows the loading overlay.
    static void LockInputEvent(bool showLoading = false);

    /// One without a lock is remembered, and cancels the next.
    static void UnlockInputEvent();

    static bool IsLocked();

    /// Whether a finger was lifted in this frame.
    static bool CheckTouchUp();

    int LockCount() const { return lockCount; }

    /// Emitted when the last lock is released.
    Signal<> unlocked;

private:
    friend class InputLock;

    void OnDestroy() override;
    void SetLockCount(int count);

    int lockCount = 0;
};

/// Locks the input for as long as it lives: `const InputLock lock(true);` at the top of a task.
class [[nodiscard]] InputLock {
public:
    explicit InputLock(bool showLoading = false);
    ~InputLock() { Release(); }

    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;

    /// Unlocks early.
    void Release();

private:
    /// The one that was locked, so that a lock from an earlier scene cannot unlock the next.
    Ref<InputManager> manager;
};

}  // namespace ember
