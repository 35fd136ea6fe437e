/*
 * Runs the inquiry form: a category, a title and a detail text that starts from the category's
 * template. `_curIndex` drives it: the template, the category name in the subject and the test for
 * unsaved text all follow from it. Sending passes the form to `InquiryMail`; closing asks first if
 * the detail has been changed.
 */
#include "screens/inquiry/UIInquiryPanel.h"

#include "core/texts/Localization.h"
#include "engine/base/Strings.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/TextInput.h"
#include "screens/inquiry/InquiryMail.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ServiceRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId BLANK_TITLE_TEXT{10705};
constexpr TextId BLANK_DETAIL_TEXT{9455};
constexpr TextId GAME_NAME_TEXT{11770};
constexpr TextId LEAVE_UNSENT_TEXT{21489};

// Any index outside the rows, such as -1 or an empty table's 0, gives null, which the callers turn
// into an empty text.
const vantel::InquiryData* CategoryAt(int index) {
    const auto& rows = SharedData().inquiryData;
    return index >= 0 && index < std::ssize(rows) ? &rows[index] : nullptr;
}

}  // namespace

REGISTER_COMPONENT(UIInquiryPanel);

void UIInquiryPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_inputFieldTitle", _inputFieldTitle);
    b("_inputFieldDetail", _inputFieldDetail);
    b("_dropdownCategory", _dropdownCategory);
    b("_buttonMail", _buttonMail);
    b("_buttonClose", _buttonClose);
    b.Handler("SendInquiryMessage", &UIInquiryPanel::SendInquiryMessage);
    b.Handler("OnCloseClick", &UIInquiryPanel::OnCloseClick);
    b.Handler("OnCategoryChanged", &UIInquiryPanel::OnCategoryChanged);
}

// The index is set first because `SetUI` reads it, and `Init` comes before `SetUI` so that the
// dropdown has its options when one is selected.
void UIInquiryPanel::Open(int categoryIndex) {
    _curIndex = categoryIndex;
    Init();
    SetUI();
    PushPanel(*this);
}

void UIInquiryPanel::Init() {
    // The options are appended, so without this guard three categories would become six at the
    // second opening.
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    for (const vantel::InquiryData& category : SharedData().inquiryData) {
        _dropdownCategory->AddOption({.text = Localization::Dev(category.nameLmk)});
    }
}

void UIInquiryPanel::SetUI() {
    // Set without notifying, as `OnCategoryChanged` itself calls `SetUI` and would otherwise be
    // called back from here.
    _dropdownCategory->SetValueWithoutNotify(_curIndex);
    _inputFieldDetail->SetText(TemplateText());
    _inputFieldTitle->SetText("");
}

// Index and detail change together, so `OnCloseClick` compares the text with the template it began
// from. What was typed is not carried over to the new category.
void UIInquiryPanel::OnCategoryChanged(int index) {
    _curIndex = index;
    SetUI();
}

std::string UIInquiryPanel::TemplateText() const {
    const vantel::InquiryData* category = CategoryAt(_curIndex);
    return category ? Localization::Dev(category->templateLmk) : std::string();
}

std::string UIInquiryPanel::CategoryName() const {
    const vantel::InquiryData* category = CategoryAt(_curIndex);
    return category ? Localization::Dev(category->nameLmk) : std::string();
}

void UIInquiryPanel::OnBackBtnClick() {
    OnCloseClick();
}

void UIInquiryPanel::Close() {
    // Calls the base version on purpose: this class's own `OnBackBtnClick` leads to
    // `OnCloseClick`, which would ask the question again instead of closing.
    UIManagedPanel::OnBackBtnClick();
}

void UIInquiryPanel::OnCloseClick() {
    // A detail equal to the template counts as nothing written, and the panel closes without a
    // question.
    if (_inputFieldDetail->GetText() == TemplateText()) {
        Close();
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(LEAVE_UNSENT_TEXT), BtnType::TWO_BTN,
                                              {.onLeftClick = Callback(this, &UIInquiryPanel::Close)});
}

void UIInquiryPanel::SendInquiryMessage() {
    const std::string title = _inputFieldTitle->GetText();
    const std::string detail = _inputFieldDetail->GetText();
    // The title is checked before the detail, so with both blank only the notice about the title
    // appears.
    if (IsBlank(title)) {
        UINoticeManager::ShowDefaultNotice(BLANK_TITLE_TEXT);
        return;
    }
    if (IsBlank(detail)) {
        UINoticeManager::ShowDefaultNotice(BLANK_DETAIL_TEXT);
        return;
    }
    // Gives "[game] [category] title"; with no valid category the second pair of brackets stays
    // empty.
    const std::string subject =
        "[" + Localization::Dev(GAME_NAME_TEXT) + "] [" + CategoryName() + "] " + title;
    InquiryMail::SendEmail(subject, InquiryMail::AccountFactsBody(detail));
}

}  // namespace ember
