#pragma once

#include "core/singletons/SingletonReports.h"
#include "engine/scene/Component.h"

namespace ember {

/// A singleton base that registers nothing: it remembers the first active object that a search finds.
/// It never creates one.
template <class T>
class CachedSingleton : public Component {
public:
    /// Null when the scene holds no active one.
    static T* Find() {
        if (!instance) {
            const std::vector<T*> found = Node::FindComponents<T>();
            if (found.size() > 1) {
                SingletonReports::Duplicated(typeid(T));
            }
            instance = found.empty() ? nullptr : found.front();
        }
        return instance;
    }

    /// Throws `InvalidOperationError` when there is none.
    static T& Instance() {
        SingletonReports::RequireExactlyOne(typeid(T), Find() ? 1 : 0);
        return *instance;
    }

    /// Forgets the object and leaves it alone.
    static void DestroyInstance() { instance = nullptr; }

private:
    static inline Ref<T> instance;
};

}  // namespace ember
