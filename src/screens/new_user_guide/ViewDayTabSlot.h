#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Text;
class UIReddot;

/// One day of the guide event's tab row: open or not, chosen or not, and the line to the next day.
class ViewDayTabSlot : public Component {
public:
    ViewDayTabSlot& SetTextTitle(const std::string& text);
    /// Replaces every handler; an empty action leaves none.
    ViewDayTabSlot& SetOnClickSelect(std::function<void()> action);
    ViewDayTabSlot& SetActiveOffLine(bool active);
    ViewDayTabSlot& SetActiveOnLine(bool active);
    ViewDayTabSlot& SetActiveOnMark(bool active);
    ViewDayTabSlot& SetActiveSelectMark(bool active);
    ViewDayTabSlot& SetActive(bool active);

    UIReddot& Reddot() const { return *_uIReddot; }

    void Bind(Bindings& b) override;

private:
    Ref<Node> _goOffLine;
    Ref<Node> _goOnLine;
    Ref<Node> _goOnMark;
    Ref<Node> _goOnSelectMark;
    Ref<Text> _textTitle;
    Ref<Button> _buttonSelect;
    Ref<UIReddot> _uIReddot;
};

}  // namespace ember
