#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Text;
class UIReddot;
class UITabButton;

/// One tab of the time-deal popup, also a tab of the news popup. Each setter returns the tab.
class UITimedealTabSlot : public Component {
public:
    UITimedealTabSlot& SetTextTitle(const std::string& title);
    /// Shown only while the player has red dots switched on.
    UITimedealTabSlot& SetReddot(bool active);
    /// Drawn as the chosen tab, or not.
    UITimedealTabSlot& SetDoClick(bool active);
    UITimedealTabSlot& SetActive(bool active);
    /// Replaces every earlier action of the tab.
    UITimedealTabSlot& SetOnClick(std::function<void()> onClick);

    void Bind(Bindings& b) override;

private:
    Ref<UITabButton> _tabButton;
    Ref<Button> _button;
    Ref<UIReddot> _reddot;
    Ref<Text> _textTitle;
};

}  // namespace ember
