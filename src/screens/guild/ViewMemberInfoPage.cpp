/*
 * Shows one member's details and offers the position changes and the expulsion as buttons. Texts
 * go straight to their widgets, while the button setters all pass through two private helpers,
 * ShowButton and OnClick. The page knows no rank rules: its owner decides which buttons appear and
 * what each one does. Nothing is cleared between two members, so the owner has to set each text
 * and button again when the page is filled for another one.
 */
#include "screens/guild/ViewMemberInfoPage.h"

#include "core/resources/ResourceManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace ember {

REGISTER_COMPONENT(ViewMemberInfoPage);

void ViewMemberInfoPage::Bind(Bindings& b) {
    b("_textName", _textName);
    b("_textPosition", _textPosition);
    b("_textWeekScore", _textWeekScore);
    b("_textTotalScore", _textTotalScore);
    b("_textGuildName", _textGuildName);
    b("_textSubMaster", _textSubMaster);
    b("_textElder", _textElder);
    b("_textSenior", _textSenior);
    b("ImageProfile", _imageProfile);
    b("_buttonMaster", _buttonMaster);
    b("_buttonSubMaster", _buttonSubMaster);
    b("_buttonElder", _buttonElder);
    b("_buttonSenior", _buttonSenior);
    b("_buttonRegular", _buttonRegular);
    b("_buttonKickOut", _buttonKickOut);
}

// Shared by all the SetActive...Button methods. It switches the node that carries the button, not
// the button's handler, and returns the page so that the public setters can hand the result on.
ViewMemberInfoPage& ViewMemberInfoPage::ShowButton(const Ref<Button>& button, bool active) {
    button->GetNode().SetActive(active);
    return *this;
}

// Shared by all the SetOnClick... methods. The action is taken by value and moved on, so the page
// holds no copy of it.
ViewMemberInfoPage& ViewMemberInfoPage::OnClick(const Ref<Button>& button, std::function<void()> action) {
    button->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewMemberInfoPage& ViewMemberInfoPage::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewMemberInfoPage& ViewMemberInfoPage::SetTextName(const std::string& text) {
    _textName->SetText(text);
    return *this;
}

ViewMemberInfoPage& ViewMemberInfoPage::SetTextPosition(const std::string& text) {
    _textPosition->SetText(text);
    return *this;
}

ViewMemberInfoPage& ViewMemberInfoPage::SetTextWeekScore(const std::string& text) {
    _textWeekScore->SetText(text);
    return *this;
}

ViewMemberInfoPage& ViewMemberInfoPage::SetTextTotalScore(const std::string& text) {
    _textTotalScore->SetText(text);
    return *this;
}

ViewMemberInfoPage& ViewMemberInfoPage::SetTextGuildName(const std::string& text) {
    _textGuildName->SetText(text);
    return *this;
}

// Takes finished text, as do the elder and senior setters; any count or limit in it has to be
// formatted by the caller.
ViewMemberInfoPage& ViewMemberInfoPage::SetTextSubMaster(const std::string& text) {
    _textSubMaster->SetText(text);
    return *this;
}

ViewMemberInfoPage& ViewMemberInfoPage::SetTextElder(const std::string& text) {
    _textElder->SetText(text);
    return *this;
}

ViewMemberInfoPage& ViewMemberInfoPage::SetTextSenior(const std::string& text) {
    _textSenior->SetText(text);
    return *this;
}

ViewMemberInfoPage& ViewMemberInfoPage::SetImageProfile(const std::string& sprite) {
    // The sprite name is resolved in the public atlas, the same one that the member rows use for
    // their portraits.
    ResourceManager::SetSprite(_imageProfile, ResourceType::ATLAS_PUBLIC, sprite);
    return *this;
}

// Visibility and action are independent: hiding the button keeps its handler, and showing it does
// not supply one.
ViewMemberInfoPage& ViewMemberInfoPage::SetActiveMasterButton(bool active) {
    return ShowButton(_buttonMaster, active);
}

ViewMemberInfoPage& ViewMemberInfoPage::SetOnClickMasterAppoint(std::function<void()> action) {
    return OnClick(_buttonMaster, std::move(action));
}

ViewMemberInfoPage& ViewMemberInfoPage::SetActiveSubMasterButton(bool active) {
    return ShowButton(_buttonSubMaster, active);
}

ViewMemberInfoPage& ViewMemberInfoPage::SetOnClickSubMasterAppoint(std::function<void()> action) {
    return OnClick(_buttonSubMaster, std::move(action));
}

ViewMemberInfoPage& ViewMemberInfoPage::SetActiveElderButton(bool active) {
    return ShowButton(_buttonElder, active);
}

ViewMemberInfoPage& ViewMemberInfoPage::SetOnClickElderAppoint(std::function<void()> action) {
    return OnClick(_buttonElder, std::move(action));
}

ViewMemberInfoPage& ViewMemberInfoPage::SetActiveSeniorButton(bool active) {
    return ShowButton(_buttonSenior, active);
}

ViewMemberInfoPage& ViewMemberInfoPage::SetOnClickSeniorAppoint(std::function<void()> action) {
    return OnClick(_buttonSenior, std::move(action));
}

ViewMemberInfoPage& ViewMemberInfoPage::SetActiveRegularButton(bool active) {
    return ShowButton(_buttonRegular, active);
}

ViewMemberInfoPage& ViewMemberInfoPage::SetOnClickRegularAppoint(std::function<void()> action) {
    return OnClick(_buttonRegular, std::move(action));
}

ViewMemberInfoPage& ViewMemberInfoPage::SetActiveKickOutButton(bool active) {
    return ShowButton(_buttonKickOut, active);
}

// The action runs straight from the click as far as this page is concerned; a question to the
// player beforehand belongs in the action.
ViewMemberInfoPage& ViewMemberInfoPage::SetOnClickKickOut(std::function<void()> action) {
    return OnClick(_buttonKickOut, std::move(action));
}

}  // namespace ember
