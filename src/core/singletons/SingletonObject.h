#pragma once

#include "core/singletons/SingletonReports.h"
#include "engine/scene/Component.h"

namespace ember {

/// The base of a manager that lives on a node, of which there is one at a time. It registers itself when it
/// is created, and the newest wins; a derived `OnCreate` calls this one first. It goes with its scene. A
/// manager that is also something more, such as a screen that follows the state, names that base.
template <class T, class Base = Component>
class SingletonObject : public Base {
public:
    /// Throws `InvalidOperationError` unless one is registered or the scene holds exactly one.
    static T& Instance() {
        if (!instance) {
            const std::vector<T*> found = Node::FindComponents<T>(Inactive::INCLUDE);
            SingletonReports::RequireExactlyOne(typeid(T), found.size());
            instance = found.front();
        }
        return *instance;
    }

    /// For code that also works without the manager: the registered one, or null. Neither of these searches.
    static T* Find() { return instance; }
    static bool IsState() { return Find() != nullptr; }

protected:
    void OnCreate() override {
        T* created = this->template GetComponent<T>();
        if (!created) {
            SingletonReports::NotAttached(*this);
            return;
        }

        if (instance && instance.Get() != created) {
            SingletonReports::Replaced(*this);
        }
        instance = created;
    }

private:
    // Weak, so it clears itself when the manager is destroyed.
    static inline Ref<T> instance;
};

}  // namespace ember
