#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Image;
class Text;
class ViewProfileSlot;

/// One invasion of the history: who, what it cost or brought, how long ago, the outcome's colour, and the way
/// to the other player's town while it can still be raided. It shows only what it is given.
class ViewDemonTownInvadeHistorySlot : public Component {
public:
    ViewDemonTownInvadeHistorySlot& SetActive(bool active);
    ViewDemonTownInvadeHistorySlot& SetTextNickname(const std::string& text);
    ViewDemonTownInvadeHistorySlot& SetTextDesc(const std::string& text);
    ViewDemonTownInvadeHistorySlot& SetTextCreatedTime(const std::string& text);
    ViewDemonTownInvadeHistorySlot& SetActiveWorldIcon(bool active);
    ViewDemonTownInvadeHistorySlot& SetActiveMoveIcon(bool active);
    ViewDemonTownInvadeHistorySlot& SetOnClickMove(std::function<void()> action);

    ViewProfileSlot& MainViewProfileSlot() const { return *_mainViewProfileSlot; }
    ViewProfileSlot& SubViewProfileSlot() const { return *_subViewProfileSlot; }
    Image& ImageGrade() const { return *_imageGrade; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textNickname;
    Ref<Text> _textDesc;
    Ref<Text> _textCreatedTime;
    Ref<Button> _buttonMove;
    Ref<Node> _goWorldIcon;
    Ref<ViewProfileSlot> _mainViewProfileSlot;
    Ref<ViewProfileSlot> _subViewProfileSlot;
    Ref<Image> _imageGrade;
};

}  // namespace ember
