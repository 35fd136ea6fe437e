#include "core/input/InputManager.h"

#include "core/input/LoadingDeem.h"
#include "engine/widgets/Input.h"

namespace ember {

REGISTER_COMPONENT(InputManager);

void InputManager::LockInputEvent(bool showLoading) {
    if (InputManager* manager = Find()) {
        LoadingDeem::SetShow(showLoading);
        manager->SetLockCount(manager->lockCount + 1);
    }
}

void InputManager::UnlockInputEvent() {
    if (InputManager* manager = Find()) {
        manager->SetLockCount(manager->lockCount - 1);
    }
}

bool InputManager::IsLocked() {
    return IsState() && Instance().lockCount > 0;
}

bool InputManager::CheckTouchUp() {
    return Input::WasReleased();
}

void InputManager::OnDestroy() {
    SetLockCount(0);
}

void InputManager::SetLockCount(int count) {
    const bool wasLocked = std::exchange(lockCount, count) > 0;
    if (count > 0 && !wasLocked) {
        Input::Lock();
    } else if (count <= 0 && wasLocked) {
        Input::Unlock();
        unlocked.Emit();
    }
}

InputLock::InputLock(bool showLoading) : manager(InputManager::Find()) {
    InputManager::LockInputEvent(showLoading);
}

void InputLock::Release() {
    if (InputManager* locked = std::exchange(manager, nullptr)) {
        locked->SetLockCount(locked->lockCount - 1);
    }
}

}  // namespace ember
