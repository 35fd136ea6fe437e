#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Templates.h"

namespace ember {

/// A new instance of the template on the popup layer, pushed on the stack. A failure is reported, under the
/// name given for the template, and gives null.
Node* PushFreshPopup(const TemplateRef& prefab, std::string_view prefabName);

/// Makes a fresh popup for every question, and remembers those that still exist.
template <class Popup>
class PopupMaker {
public:
    explicit PopupMaker(std::string_view prefabName) : prefabName(prefabName) {}

    /// Opens a popup and fills it with `SetUI`.
    template <class... Args>
    Ref<Popup> Create(const Args&... args) {
        const Ref<Popup> popup = Templates::RootComponent<Popup>(PushFreshPopup(prefab, prefabName));
        if (popup) {
            popup->SetUI(args...);
            AppendAndPrune(made, popup);
        }
        return popup;
    }

    Ref<Popup> Newest() {
        std::erase_if(made, [](const Ref<Popup>& popup) { return !popup; });
        return made.empty() ? Ref<Popup>() : made.back();
    }

    TemplateRef prefab;

private:
    std::string_view prefabName;
    std::vector<Ref<Popup>> made;
};

}  // namespace ember
