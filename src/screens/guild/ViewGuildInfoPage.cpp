/*
 * Puts given texts, a fill share, button states and click actions onto the widgets of the guild
 * info page. It reads no guild data and decides nothing about the member's rights; the window that
 * holds it does both and calls the setters, which return the page so that they can be chained.
 * Widgets keep what was last set, so a change of guild or position shows only after the setters
 * concerned are called again.
 */
#include "screens/guild/ViewGuildInfoPage.h"

#include "engine/graphics/text/Markup.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"

namespace ember {

REGISTER_COMPONENT(ViewGuildInfoPage);

void ViewGuildInfoPage::Bind(Bindings& b) {
    b("_textGuildName", _textGuildName);
    b("_textMemberCount", _textMemberCount);
    b("_textGuildLevel", _textGuildLevel);
    b("_textNotice", _textNotice);
    b("_textExp", _textExp);
    b("_sliderExp", _sliderExp);
    b("_buttonMarkEdit", _buttonMarkEdit);
    b("_buttonNameEdit", _buttonNameEdit);
    b("_buttonNoticeEdit", _buttonNoticeEdit);
    b("_buttonMemberInfo", _buttonMemberInfo);
    b("_buttonDonation", _buttonDonation);
    b("_buttonManagement", _buttonManagement);
    // The window that holds the page gives it the help button of its header.
    b.Optional("_buttonHelp", _buttonHelp);
    b("_buttonTranslate", _buttonTranslate);
    b("MarkImages", _markImages);
}

// Switches the whole page; the texts and actions set before stay as they are.
ViewGuildInfoPage& ViewGuildInfoPage::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewGuildInfoPage& ViewGuildInfoPage::SetTextGuildName(const std::string& text) {
    _textGuildName->SetText(text);
    return *this;
}

ViewGuildInfoPage& ViewGuildInfoPage::SetTextMemberCount(const std::string& text) {
    _textMemberCount->SetText(text);
    return *this;
}

ViewGuildInfoPage& ViewGuildInfoPage::SetTextGuildLevel(const std::string& text) {
    _textGuildLevel->SetText(text);
    return *this;
}

ViewGuildInfoPage& ViewGuildInfoPage::SetTextNotice(const std::string& text) {
    // PlainWords works on the notice first, so the label can differ from the string handed in.
    // Code that needs the notice as written must take it from the guild's record, not from here.
    _textNotice->SetText(PlainWords(text));
    return *this;
}

ViewGuildInfoPage& ViewGuildInfoPage::SetTextExp(const std::string& text) {
    _textExp->SetText(text);
    return *this;
}

ViewGuildInfoPage& ViewGuildInfoPage::SetFillAmount(float share) {
    // Set without notifying, because the bar only displays the experience and its listeners should
    // not take this for a drag by the player.
    _sliderExp->SetValueWithoutNotify(share);
    return *this;
}

// Each edit button has its own switch, so the caller can allow the mark, the name and the notice
// separately.
ViewGuildInfoPage& ViewGuildInfoPage::SetActiveMarkEditButton(bool active) {
    _buttonMarkEdit->GetNode().SetActive(active);
    return *this;
}

ViewGuildInfoPage& ViewGuildInfoPage::SetActiveNameEditButton(bool active) {
    _buttonNameEdit->GetNode().SetActive(active);
    return *this;
}

ViewGuildInfoPage& ViewGuildInfoPage::SetActiveNoticeEditButton(bool active) {
    _buttonNoticeEdit->GetNode().SetActive(active);
    return *this;
}

ViewGuildInfoPage& ViewGuildInfoPage::SetActiveHelpButton(bool active) {
    // A window that gave no help button makes this a no-op, and the chain still goes on.
    if (_buttonHelp) {
        _buttonHelp->GetNode().SetActive(active);
    }
    return *this;
}

ViewGuildInfoPage& ViewGuildInfoPage::SetActiveTranslate(bool active) {
    // Only shows or hides the button; what a tap does is set through SetOnClickTranslate.
    _buttonTranslate->GetNode().SetActive(active);
    return *this;
}

ViewGuildInfoPage& ViewGuildInfoPage::SetActiveDonationButton(bool active) {
    _buttonDonation->GetNode().SetActive(active);
    return *this;
}

ViewGuildInfoPage& ViewGuildInfoPage::SetOnClickMarkEdit(std::function<void()> action) {
    // As in the other click setters here, the page passes itself as the owner and the new action
    // takes the place of its former one, so filling the page again does not make one tap act
    // twice.
    _buttonMarkEdit->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewGuildInfoPage& ViewGuildInfoPage::SetOnClickNameEdit(std::function<void()> action) {
    _buttonNameEdit->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewGuildInfoPage& ViewGuildInfoPage::SetOnClickNoticeEdit(std::function<void()> action) {
    _buttonNoticeEdit->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewGuildInfoPage& ViewGuildInfoPage::SetOnClickMemberInfo(std::function<void()> action) {
    _buttonMemberInfo->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewGuildInfoPage& ViewGuildInfoPage::SetOnClickDonation(std::function<void()> action) {
    _buttonDonation->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewGuildInfoPage& ViewGuildInfoPage::SetOnClickManagement(std::function<void()> action) {
    // The page has no switch for this button or for the member list button, so their actions must
    // suit whichever member taps them.
    _buttonManagement->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewGuildInfoPage& ViewGuildInfoPage::SetOnClickHelp(std::function<void()> action) {
    // Without the button the action is dropped, not kept for later, so the button has to be bound
    // before this is called.
    if (_buttonHelp) {
        _buttonHelp->ReplaceOnClick(this, std::move(action));
    }
    return *this;
}

ViewGuildInfoPage& ViewGuildInfoPage::SetOnClickTranslate(std::function<void()> action) {
    _buttonTranslate->ReplaceOnClick(this, std::move(action));
    return *this;
}

}  // namespace ember
