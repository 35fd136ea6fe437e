#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Image;
class Node;
class Text;
class UIItemSlot;

/// One distribution from the troop's storage: who handed out what (or that the server did), the reward,
/// the distributor's portrait and how long ago.
class ViewDivisionRecordSlot : public Component {
public:
    ViewDivisionRecordSlot& SetActive(bool active);
    ViewDivisionRecordSlot& SetTextMessage(const std::string& text);
    ViewDivisionRecordSlot& SetTextState(const std::string& text);
    /// A member's distribution shows the member's portrait; the server's shows the system's look.
    ViewDivisionRecordSlot& SetActiveProfile(bool active);
    ViewDivisionRecordSlot& SetActiveSystem(bool active);
    ViewDivisionRecordSlot& SetOnClickProfile(std::function<void()> action);

    Ref<Image> ProfileImage() const { return _imageProfile; }
    UIItemSlot& ItemSlot() const { return *_itemSlot; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textMessage;
    Ref<Text> _textState;
    Ref<Node> _goProfile;
    Ref<Node> _goSystem;
    Ref<Button> _buttonProfile;
    Ref<Image> _imageProfile;
    Ref<UIItemSlot> _itemSlot;
};

}  // namespace ember
