/*
 * Shows one member's card by passing each value it is given straight to one bound control, so the
 * card looks as its latest setter calls left it.
 */
#include "screens/presets/ViewPresetObjectSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

REGISTER_COMPONENT(ViewPresetObjectSlot);

void ViewPresetObjectSlot::Bind(Bindings& b) {
    // The detail button that SetEnableDetail uses is inherited and is not among the names bound
    // below.
    BindCard(b);
    b("_imageGrade", _imageGrade);
    b("_imageIcon", _imageIcon);
    b("_imageBeastDemonIcon", _imageBeastDemonIcon);
    b("_textLevel", _textLevel);
    b("_goPlus", _goPlus);
}

ViewPresetObjectSlot& ViewPresetObjectSlot::SetImageGrade(const Sprite& sprite) {
    _imageGrade->SetSprite(sprite);
    return *this;
}

ViewPresetObjectSlot& ViewPresetObjectSlot::SetImageIcon(const Sprite& sprite) {
    _imageIcon->SetSprite(sprite);
    return *this;
}

ViewPresetObjectSlot& ViewPresetObjectSlot::SetTextLevel(const std::string& text) {
    _textLevel->SetText(text);
    return *this;
}

ViewPresetObjectSlot& ViewPresetObjectSlot::SetActivePlus(bool flag) {
    _goPlus->SetActive(flag);
    return *this;
}

ViewPresetObjectSlot& ViewPresetObjectSlot::SetActiveIcon(bool flag) {
    // Visibility and sprite are set apart, so a caller that reuses the card for another member has
    // to settle both.
    _imageIcon->GetNode().SetActive(flag);
    return *this;
}

ViewPresetObjectSlot& ViewPresetObjectSlot::SetActiveBeastDemonIcon(bool flag) {
    _imageBeastDemonIcon->GetNode().SetActive(flag);
    return *this;
}

ViewPresetObjectSlot& ViewPresetObjectSlot::SetEnableDetail(bool flag) {
    // This only stops the button from reacting; no node is hidden.
    _buttonDetail->SetInteractable(flag);
    return *this;
}

}  // namespace ember
