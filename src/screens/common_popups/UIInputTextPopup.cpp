/*
 * Collects a title and a longer text and passes both on when the button is clicked. `SetUI` comes
 * first, because it resets what `SetUpperText`, `SetUnderText` and `AddListener` add afterwards. A
 * click then takes one of two paths: a listener, if set, replaces the default path with its blank
 * checks; otherwise both texts must hold something before the popup closes and the action runs.
 */
#include "screens/common_popups/UIInputTextPopup.h"

#include "engine/base/Strings.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "screens/inquiry/InquiryMail.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr TextId BLANK_TITLE_TEXT{10705};
constexpr TextId BLANK_DETAIL_TEXT{9455};

}  // namespace

REGISTER_COMPONENT(UIInputTextPopup);

void UIInputTextPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("TitleText", TitleText);
    b("UpperText", UpperText);
    b("UnderText", UnderText);
    b("TitleInput", TitleInput);
    b("DetailInput", DetailInput);
    b("btn", btn);
    b("buttonText", buttonText);
    b.Handler("OnClick", &UIInputTextPopup::OnClick);
}

void UIInputTextPopup::SetUI(std::string_view titleText, std::string_view btnText, Action btnClick,
                             int newCategory) {
    TitleText->SetText(titleText);
    // Both help lines start hidden; giving one a text later switches its node on again.
    UpperText->GetNode().SetActive(false);
    UnderText->GetNode().SetActive(false);
    btn->DoClick(true);
    buttonText->SetText(btnText);
    action = std::move(btnClick);
    category = newCategory;
    // A listener left from before would take the click ahead of the new action.
    listener = nullptr;
}

void UIInputTextPopup::SetTitle(std::string_view title) {
    TitleInput->SetText(title);
}

void UIInputTextPopup::SetDetail(std::string_view detail) {
    DetailInput->SetText(detail);
}

void UIInputTextPopup::SetUpperText(std::string_view text) {
    UpperText->GetNode().SetActive(true);
    UpperText->SetText(text);
}

void UIInputTextPopup::SetUnderText(std::string_view text) {
    UnderText->GetNode().SetActive(true);
    UnderText->SetText(text);
}

void UIInputTextPopup::AddListener(std::function<void()> onClick, bool popPanel) {
    // A second call replaces the earlier listener; they do not add up. With `popPanel` and an
    // empty `onClick` the button merely closes the popup.
    listener = [this, onClick = std::move(onClick), popPanel] {
        if (popPanel) {
            OnBackBtnClick();
        }
        if (onClick) {
            onClick();
        }
    };
}

void UIInputTextPopup::OnClick() {
    if (listener) {
        listener();
        return;
    }
    // The title is checked first, so with both fields blank only the title's notice appears.
    if (IsBlank(TitleInput->GetText())) {
        UINoticeManager::ShowDefaultNotice(BLANK_TITLE_TEXT);
        return;
    }
    if (IsBlank(DetailInput->GetText())) {
        UINoticeManager::ShowDefaultNotice(BLANK_DETAIL_TEXT);
        return;
    }
    // The texts are copied first: closing destroys the popup.
    const std::string title = TitleInput->GetText();
    const std::string detail = DetailInput->GetText();
    const Action run = action;
    OnBackBtnClick();
    if (run) {
        run(title, detail, category);
    }
}

}  // namespace ember
