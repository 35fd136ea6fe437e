/*
 * Takes a password made of digits and passes it on through a callback once its length is right.
 * SetUI stores the callback and empties the field, typing runs through KeepDigits, and
 * OnClickConfirm checks the length, closes the popup and then makes the call. The cancel button
 * makes no call.
 */
#include "screens/commerce/UICommerceSetPasswordPopup.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextInput.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId SIX_DIGITS_TEXT{22176};
constexpr Color DIMMED{0.5f, 0.5f, 0.5f, 1};
constexpr Color BRIGHT{1, 1, 1, 1};

}  // namespace

REGISTER_COMPONENT(UICommerceSetPasswordPopup);

void UICommerceSetPasswordPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("passwordInput", passwordInput);
    b("viewButton", viewButton);
    b("viewImage", viewImage);
    b("confirmButton", confirmButton);
    b("cancelButton", cancelButton);
}

void UICommerceSetPasswordPopup::SetUI(std::function<void(std::string)> onPassword) {
    callBack = std::move(onPassword);
    if (!initFlag) {
        initFlag = true;
        viewButton->ReplaceOnClick(this, [this] { ChangeViewMode(!inputPassworldMode); });
        cancelButton->ReplaceOnClick(this, [this] { OnBackBtnClick(); });
        confirmButton->ReplaceOnClick(this, [this] { OnClickConfirm(); });
        // Subscribed once under initFlag: a second subscription would filter the same change
        // twice.
        passwordInput->changed.Subscribe(this, &UICommerceSetPasswordPopup::KeepDigits);
    }
    passwordInput->SetTextWithoutNotify("");
    ChangeViewMode(true);
}

/// Only digits are kept, in either mode.
void UICommerceSetPasswordPopup::KeepDigits(const std::string& typed) {
    std::string digits;
    std::ranges::copy_if(typed, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    // Written back just when something was dropped, as 12a4 becoming 124, and without a
    // notification, which would call this method again.
    if (digits != typed) {
        passwordInput->SetTextWithoutNotify(digits);
    }
}

void UICommerceSetPasswordPopup::ChangeViewMode(bool masked) {
    inputPassworldMode = masked;
    passwordInput->SetContent(masked ? InputContent::Password : InputContent::Digits);
    viewImage->SetColor(masked ? BRIGHT : DIMMED);
}

/// Anything but six characters leaves the popup open.
void UICommerceSetPasswordPopup::OnClickConfirm() {
    const std::string password = passwordInput->GetText();
    if (password.size() != PASSWORD_LENGTH) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(SIX_DIGITS_TEXT));
        return;
    }
    // The callback is copied before the pop, so the call afterwards does not depend on what
    // closing does to this popup.
    const std::function<void(std::string)> onPassword = callBack;
    PopPanel();
    if (onPassword) {
        onPassword(password);
    }
}

}  // namespace ember
