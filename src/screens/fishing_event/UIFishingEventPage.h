#pragma once

#include "engine/scene/Component.h"

namespace ember {

class UIFishingEventPanel;

/// What the fishing event's pages share: a body that the panel shows one at a time, under its loading cover.
class UIFishingEventPage : public Component {
public:
    /// Hides the other pages and the loading cover, shows this one and redraws it.
    virtual void Show();
    virtual void Hide();

    bool IsShown() const;
    /// Draws what the page shows of the state again, keeping the list's place, the timers and a cast under
    /// way. A page that shows only what its own loads bring draws nothing here.
    virtual void DrawState() {}

    void Bind(Bindings& b) override;

protected:
    /// Null while the panel has not been built.
    static Ref<UIFishingEventPanel> Panel();
    virtual void RefreshContent() {}

    Ref<Node> body;
};

}  // namespace ember
