/*
 * Fills the panel with a code and a password, then answers its two buttons: one goes back, the
 * other copies the kept id to the clipboard and shows a notice.
 */
#include "screens/commerce/UICommercePasswordConfirmPopup.h"

#include "core/texts/Localization.h"
#include "engine/platform/Device.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "screens/commerce/CommerceGoods.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr TextId COPIED_TEXT{21907};

}  // namespace

REGISTER_COMPONENT(UICommercePasswordConfirmPopup);

void UICommercePasswordConfirmPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textCode", _textCode);
    b("_textPassword", _textPassword);
    b("_buttonConfirm", _buttonConfirm);
    b("_buttonCopy", _buttonCopy);
}

void UICommercePasswordConfirmPopup::SetUI(const std::string& password, const std::string& stringId) {
    // Kept as a copy, since the copy button is tapped long after the caller's argument is gone.
    _stringId = stringId;
    _textCode->SetText(CommerceGoods::CodeText(stringId));
    _textPassword->SetText(password);
    _buttonConfirm->ReplaceOnClick(this, [this] { OnBackBtnClick(); });
    _buttonCopy->ReplaceOnClick(this, [this] { CopyCode(); });
}

void UICommercePasswordConfirmPopup::CopyCode() {
    if (_stringId.empty()) {
        return;
    }
    // The raw id is copied, not the text that CodeText made of it for the label.
    Device::Current().CopyToClipboard(_stringId);
    UINoticeManager::ShowDefaultNotice(COPIED_TEXT);
}

}  // namespace ember
