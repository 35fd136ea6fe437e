/*
 * Puts a member's portrait, texts and button actions into a row, and returns the row from each
 * setter so that calls can be chained. The row keeps nothing besides its bound widgets. A reused
 * row goes on showing whatever was set last, so the caller has to set every part again for a new
 * member.
 */
#include "screens/shock_troop/ViewDivisionUserSlot.h"

#include "core/resources/ResourceManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace ember {

REGISTER_COMPONENT(ViewDivisionUserSlot);

void ViewDivisionUserSlot::Bind(Bindings& b) {
    b("ImageProfile", ImageProfile);
    b("_textUserName", _textUserName);
    b("_textPosition", _textPosition);
    b("_textStage", _textStage);
    b("_textAmount", _textAmount);
    b("_textState", _textState);
    b("_buttonDivision", _buttonDivision);
    b("_buttonProfile", _buttonProfile);
}

ViewDivisionUserSlot& ViewDivisionUserSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

// The sprite is looked up by name in the public atlas, so the caller passes a name from that
// atlas.
ViewDivisionUserSlot& ViewDivisionUserSlot::SetImageProfile(const std::string& sprite) {
    ResourceManager::SetSprite(ImageProfile, ResourceType::ATLAS_PUBLIC, sprite);
    return *this;
}

ViewDivisionUserSlot& ViewDivisionUserSlot::SetTextUserName(const std::string& text) {
    _textUserName->SetText(text);
    return *this;
}

ViewDivisionUserSlot& ViewDivisionUserSlot::SetTextPosition(const std::string& text) {
    _textPosition->SetText(text);
    return *this;
}

ViewDivisionUserSlot& ViewDivisionUserSlot::SetTextStage(const std::string& text) {
    _textStage->SetText(text);
    return *this;
}

ViewDivisionUserSlot& ViewDivisionUserSlot::SetTextAmount(const std::string& text) {
    _textAmount->SetText(text);
    return *this;
}

ViewDivisionUserSlot& ViewDivisionUserSlot::SetTextState(const std::string& text) {
    _textState->SetText(text);
    return *this;
}

// The action is registered with this row as its owner and takes the place of the earlier one;
// otherwise a reused row would also act for the member it showed before.
ViewDivisionUserSlot& ViewDivisionUserSlot::SetOnClickDivision(std::function<void()> action) {
    _buttonDivision->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewDivisionUserSlot& ViewDivisionUserSlot::SetOnClickProfile(std::function<void()> action) {
    _buttonProfile->ReplaceOnClick(this, std::move(action));
    return *this;
}

}  // namespace ember
