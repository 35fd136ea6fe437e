#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace ember {

class UIBeastDemonEventPopup;

/// What the beast demon event's pages share: a body that the popup shows one at a time. A page's `Show`
/// reloads its part of the event and then draws itself.
class UIBeastDemonEventPage : public Component {
public:
    virtual void Show() = 0;
    /// Draws the page again from the data already come, keeping its place in the list.
    virtual void Redraw() = 0;
    void Hide();
    bool IsBodyShown() const;

    void Bind(Bindings& b) override;

protected:
    /// Null while the popup has not been built.
    static Ref<UIBeastDemonEventPopup> Popup();
    /// Hides the other pages and shows this one.
    void ShowBody();
    /// Once the page is drawn.
    static void LiftLoading();
    /// The popup is open on this page.
    bool IsInView();
    /// Waits for the page's data: a refusal is the popup's to tell.
    Task<> Load(Task<bool> load);

    Ref<Node> _body;
};

}  // namespace ember
