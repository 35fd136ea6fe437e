#include "engine/base/Resettable.h"

#include <mutex>

namespace ember {
namespace {

// Recursive, because the constructor or destructor of one value may use another.
constinit std::recursive_mutex mutex;
constinit ResettableBase* newest = nullptr;

}  // namespace

void* ResettableBase::CreateOnce() {
    const std::lock_guard lock(mutex);
    if (!value) {
        value = Create();
        older = std::exchange(newest, this);
    }
    return value;
}

void ResetStatics() {
    const std::lock_guard lock(mutex);
    while (newest) {
        ResettableBase* current = std::exchange(newest, newest->older);
        current->Destroy(current->value.exchange(nullptr));
    }
}

}  // namespace ember
