/*
 * Fills the troop page with the texts, button visibility and click actions its caller passes, and
 * hands out the three mark images for the caller to draw on. What a member may edit is not worked
 * out here: the caller turns each edit button on or off. Visibility and action are set by separate
 * calls, so a change of troop or position may need both refreshed. The setters use the bound
 * fields directly, so Bind has to run first.
 */
#include "screens/shock_troop/ViewShockTroopInfoPage.h"

#include "engine/graphics/text/Markup.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace ember {

REGISTER_COMPONENT(ViewShockTroopInfoPage);

void ViewShockTroopInfoPage::Bind(Bindings& b) {
    b("_textShockTroopName", _textShockTroopName);
    b("_textMemberCount", _textMemberCount);
    b("_textNotice", _textNotice);
    b("_buttonMarkEdit", _buttonMarkEdit);
    b("_buttonNameEdit", _buttonNameEdit);
    b("_buttonNoticeEdit", _buttonNoticeEdit);
    b("_buttonMemberInfo", _buttonMemberInfo);
    b("_buttonManagement", _buttonManagement);
    b("_buttonTranslate", _buttonTranslate);
    b("ImageMarkBackground", ImageMarkBackground);
    b("ImageMarkDeco", ImageMarkDeco);
    b("ImageMark", ImageMark);
}

ViewShockTroopInfoPage& ViewShockTroopInfoPage::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewShockTroopInfoPage& ViewShockTroopInfoPage::SetTextShockTroopName(const std::string& text) {
    _textShockTroopName->SetText(text);
    return *this;
}

ViewShockTroopInfoPage& ViewShockTroopInfoPage::SetTextMemberCount(const std::string& text) {
    _textMemberCount->SetText(text);
    return *this;
}

// The notice is the one text here that goes through PlainWords before it is shown; the troop name
// and the member count reach their widgets as given.
ViewShockTroopInfoPage& ViewShockTroopInfoPage::SetTextNotice(const std::string& text) {
    _textNotice->SetText(PlainWords(text));
    return *this;
}

// Hides the whole button object, so a member who may not edit sees no button at all rather than a
// disabled one. The click action is not touched.
ViewShockTroopInfoPage& ViewShockTroopInfoPage::SetActiveMarkEditButton(bool active) {
    _buttonMarkEdit->GetNode().SetActive(active);
    return *this;
}

ViewShockTroopInfoPage& ViewShockTroopInfoPage::SetActiveNameEditButton(bool active) {
    _buttonNameEdit->GetNode().SetActive(active);
    return *this;
}

ViewShockTroopInfoPage& ViewShockTroopInfoPage::SetActiveNoticeEditButton(bool active) {
    _buttonNoticeEdit->GetNode().SetActive(active);
    return *this;
}

ViewShockTroopInfoPage& ViewShockTroopInfoPage::SetActiveTranslate(bool active) {
    _buttonTranslate->GetNode().SetActive(active);
    return *this;
}

ViewShockTroopInfoPage& ViewShockTroopInfoPage::SetOnClickMarkEdit(std::function<void()> action) {
    _buttonMarkEdit->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewShockTroopInfoPage& ViewShockTroopInfoPage::SetOnClickNameEdit(std::function<void()> action) {
    _buttonNameEdit->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewShockTroopInfoPage& ViewShockTroopInfoPage::SetOnClickNoticeEdit(std::function<void()> action) {
    _buttonNoticeEdit->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewShockTroopInfoPage& ViewShockTroopInfoPage::SetOnClickMemberInfo(std::function<void()> action) {
    _buttonMemberInfo->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewShockTroopInfoPage& ViewShockTroopInfoPage::SetOnClickManagement(std::function<void()> action) {
    _buttonManagement->ReplaceOnClick(this, std::move(action));
    return *this;
}

// Sets the action only; SetActiveTranslate decides whether the button can be seen.
ViewShockTroopInfoPage& ViewShockTroopInfoPage::SetOnClickTranslate(std::function<void()> action) {
    _buttonTranslate->ReplaceOnClick(this, std::move(action));
    return *this;
}

}  // namespace ember
