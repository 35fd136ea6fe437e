#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Text;
class UIReddot;
class UITabButton;

/// A tab of the time deals, which the news board uses for its tabs too: a title, a chosen look and a red dot.
class UITimedealTabSlot : public Component {
public:
    UITimedealTabSlot& SetTextTitle(std::string_view title);
    UITimedealTabSlot& SetReddot(bool active);
    /// Shows the tab as the chosen one, or not.
    UITimedealTabSlot& SetDoClick(bool active);
    UITimedealTabSlot& SetActive(bool active);
    UITimedealTabSlot& SetOnClick(std::function<void()> onClick);

    void Bind(Bindings& b) override;

private:
    Ref<UITabButton> _tabButton;
    Ref<Button> _button;
    Ref<UIReddot> _reddot;
    Ref<Text> _textTitle;
};

}  // namespace ember
