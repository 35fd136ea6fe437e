#pragma once

#include "core/singletons/SingletonObject.h"

namespace ember {

/// For a manager that lives for the whole run, from its `OnCreate`: the first of its class keeps its node
/// through scene changes. A later one, such as that of a title that is loaded again, destroys its own node
/// and gives false.
template <class T>
bool KeepFirstForTheRun(SingletonObject<T>& manager) {
    if (T::IsState() && T::Find() != &manager) {
        manager.GetNode().Destroy();
        return false;
    }
    manager.GetNode().SetPersistent();
    return true;
}

}  // namespace ember
