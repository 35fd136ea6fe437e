#pragma once

#include <typeinfo>

#include "engine/scene/Component.h"

namespace ember::vantel {

/// The base of screen views. It remembers the first loaded view of each class.
class View : public Component {
public:
    static void OnLoadView(const Node& node);

    /// Throws `KeyNotFoundError` for a class that was never loaded. Null once that view is destroyed.
    template <class T>
    static T* GetOriginal(bool doLocalize = false) {
        return dynamic_cast<T*>(Registered(typeid(T), doLocalize));
    }

    /// Whether the class has been asked for with `doLocalize`.
    static bool IsLocalized(const std::type_info& kind);

private:
    static View* Registered(const std::type_info& kind, bool doLocalize);
};

}  // namespace ember::vantel
