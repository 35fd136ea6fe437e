/*
 * Turns ready-made strings, flags and handlers into the look of one member row. Setters write
 * directly to the widgets that Bind has wired and return the row for chaining. Nothing is reset
 * between fills, so a row that is filled again keeps each text, button state and handler that the
 * new caller does not set. The public Data field is separate from all this: no setter reads or
 * writes it.
 */
#include "screens/guild/ViewGuildMemberSlot.h"

#include "core/resources/ResourceManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace ember {

REGISTER_COMPONENT(ViewGuildMemberSlot);

void ViewGuildMemberSlot::Bind(Bindings& b) {
    b("ImageProfile", _imageProfile);
    b("_textUserName", _textUserName);
    b("_textScore", _textScore);
    b("scoreLabel", _scoreLabel);
    b("_textPosition", _textPosition);
    b("_textStage", _textStage);
    b("_textState", _textState);
    b("_buttonManagement", _buttonManagement);
    b("_buttonConfirm", _buttonConfirm);
    b("_buttonReject", _buttonReject);
    b("_buttonProfile", _buttonProfile);
}

ViewGuildMemberSlot& ViewGuildMemberSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewGuildMemberSlot& ViewGuildMemberSlot::SetImageProfile(const std::string& sprite) {
    // The portrait is looked up by sprite name in the public atlas, so the caller passes a name
    // and not an image.
    ResourceManager::SetSprite(_imageProfile, ResourceType::ATLAS_PUBLIC, sprite);
    return *this;
}

ViewGuildMemberSlot& ViewGuildMemberSlot::SetTextUserName(const std::string& text) {
    _textUserName->SetText(text);
    return *this;
}

// A list without scores leaves no label standing alone.
ViewGuildMemberSlot& ViewGuildMemberSlot::SetTextScore(const std::string& text) {
    _textScore->SetText(text);
    // Set on each call, so the label comes back by itself: an empty text hides it, and a later
    // "120" shows it again.
    _scoreLabel->SetActive(!text.empty());
    return *this;
}

ViewGuildMemberSlot& ViewGuildMemberSlot::SetTextPosition(const std::string& text) {
    _textPosition->SetText(text);
    return *this;
}

ViewGuildMemberSlot& ViewGuildMemberSlot::SetTextStage(const std::string& text) {
    _textStage->SetText(text);
    return *this;
}

ViewGuildMemberSlot& ViewGuildMemberSlot::SetTextState(const std::string& text) {
    _textState->SetText(text);
    return *this;
}

ViewGuildMemberSlot& ViewGuildMemberSlot::SetActiveManagementButton(bool active) {
    // Switches the button's whole node and leaves its handler alone; showing the button and giving
    // it an action are two separate calls.
    _buttonManagement->GetNode().SetActive(active);
    return *this;
}

ViewGuildMemberSlot& ViewGuildMemberSlot::SetOnClickManagement(std::function<void()> action) {
    _buttonManagement->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewGuildMemberSlot& ViewGuildMemberSlot::SetActiveConfirmButton(bool active) {
    _buttonConfirm->GetNode().SetActive(active);
    return *this;
}

ViewGuildMemberSlot& ViewGuildMemberSlot::SetOnClickConfirm(std::function<void()> action) {
    _buttonConfirm->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewGuildMemberSlot& ViewGuildMemberSlot::SetActiveRejectButton(bool active) {
    _buttonReject->GetNode().SetActive(active);
    return *this;
}

ViewGuildMemberSlot& ViewGuildMemberSlot::SetOnClickReject(std::function<void()> action) {
    _buttonReject->ReplaceOnClick(this, std::move(action));
    return *this;
}

// Unlike the three buttons above, the profile button has no setter for its visibility here.
ViewGuildMemberSlot& ViewGuildMemberSlot::SetOnClickProfile(std::function<void()> action) {
    _buttonProfile->ReplaceOnClick(this, std::move(action));
    return *this;
}

}  // namespace ember
