#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Image;
class Text;

/// One member on the division page: portrait, name, position, stage, when last seen, and the units
/// assigned with the button that changes them. It shows only what it is given.
class ViewDivisionUserSlot : public Component {
public:
    ViewDivisionUserSlot& SetActive(bool active);
    ViewDivisionUserSlot& SetImageProfile(const std::string& sprite);
    ViewDivisionUserSlot& SetTextUserName(const std::string& text);
    ViewDivisionUserSlot& SetTextPosition(const std::string& text);
    ViewDivisionUserSlot& SetTextStage(const std::string& text);
    ViewDivisionUserSlot& SetTextAmount(const std::string& text);
    ViewDivisionUserSlot& SetTextState(const std::string& text);
    ViewDivisionUserSlot& SetOnClickDivision(std::function<void()> action);
    ViewDivisionUserSlot& SetOnClickProfile(std::function<void()> action);

    void Bind(Bindings& b) override;

private:
    Ref<Image> ImageProfile;
    Ref<Text> _textUserName;
    Ref<Text> _textPosition;
    Ref<Text> _textStage;
    Ref<Text> _textAmount;
    Ref<Text> _textState;
    Ref<Button> _buttonDivision;
    Ref<Button> _buttonProfile;
};

}  // namespace ember
