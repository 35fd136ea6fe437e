#pragma once

#include "engine/scene/Component.h"

namespace ember {

class UIBeastDemonEventPopup;

/// What the beast demon event's pages share: a body that the popup shows one at a time. A page's `Show`
/// reloads its part of the event and then draws itself.
class UIBeastDemonEventPage : public Component {
public:
    virtual void Show() = 0;
    void Hide();

    void Bind(Bindings& b) override;

protected:
    /// Null while the popup has not been built.
    static Ref<UIBeastDemonEventPopup> Popup();
    /// Hides the other pages and shows this one.
    void ShowBody();
    /// Once the page is drawn.
    static void LiftLoading();

    Ref<Node> _body;
};

}  // namespace ember
