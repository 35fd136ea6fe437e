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

    void Bind(Bindings& b) override;

protected:
    /// Null while the panel has not been built.
    static Ref<UIFishingEventPanel> Panel();
    virtual void RefreshContent() {}

    Ref<Node> body;
};

}  // namespace ember
